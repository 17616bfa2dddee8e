#pragma once

#include <QString>
#include <functional>

// Every file dialog of the program goes through here; tests install a handler
// that records the request and answers with a queued path ("" = cancelled).
struct FileDialogRequest {
    enum class Kind { Open, Save } kind = Kind::Open;
    QString strTitle;
    QString strInitialName;
    QString strFilter; // Qt filter text, entries separated by ";;"
    QString strSelectedFilter;
};

struct FileDialogAnswer {
    QString strPath;           // empty when cancelled
    QString strSelectedFilter; // the filter entry the user picked
};

class FileDialogs {
public:
    static FileDialogAnswer ask(const FileDialogRequest& request);

    using Handler = std::function<FileDialogAnswer(const FileDialogRequest&)>;
    static void setHandler(Handler handler);
};
