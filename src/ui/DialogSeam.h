#pragma once

#include <functional>

class QDialog;

// Shows a dialog modally. Tests install a handler that
// works the dialog's controls by objectName and returns its result, so no
// nested event loop is needed.
class DialogSeam {
public:
    static int exec(QDialog& dialog);

    using Handler = std::function<int(QDialog&)>;
    // Replaces the real dialogs (tests); an empty handler restores them.
    static void setHandler(Handler handler);
};
