/*
 * Runs each dialog through one installed handler when set, otherwise through QDialog::exec;
 * setHandler replaces it, and an empty handler restores exec.
 */
#include "DialogSeam.h"

#include <QDialog>

namespace {
DialogSeam::Handler& handler() {
    static DialogSeam::Handler installed;
    return installed;
}
} // namespace

int DialogSeam::exec(QDialog& dialog) {
    if (handler())
        return handler()(dialog);
    return dialog.exec();
}

void DialogSeam::setHandler(Handler newHandler) {
    handler() = std::move(newHandler);
}
