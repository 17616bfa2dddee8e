#pragma once

#include <QString>
#include <functional>

// Every file dialog of the program goes through here; tests install a handler
// that records the request and answers with a queued path ("" = cancelled).
struct FileDialogRequest {
    enum class Kind { Open, Save, Folder } kind = Kind::Open;
    QString title;
    QString initialName;
    QString filter; // Qt filter text, entries separated by ";;"
    QString selectedFilter;
    // A save dialog asks before an existing file is chosen; false leaves the
    // question to the program.
    bool confirmOverwrite = true;
};

struct FileDialogAnswer {
    QString path;           // empty when cancelled
    QString selectedFilter; // the filter entry the user picked
};

class FileDialogs {
public:
    static FileDialogAnswer ask(const FileDialogRequest& request);

    using Handler = std::function<FileDialogAnswer(const FileDialogRequest&)>;
    static void setHandler(Handler handler);
};
