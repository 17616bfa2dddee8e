/*
 * Asks the user for a file to open or save, or passes the request to an installed handler instead
 * of showing a dialog.
 */
#include "FileDialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace {
FileDialogs::Handler& installedHandler() {
    static FileDialogs::Handler handler;
    return handler;
}
} // namespace

void FileDialogs::setHandler(Handler handler) { installedHandler() = std::move(handler); }

FileDialogAnswer FileDialogs::ask(const FileDialogRequest& request) {
    if (installedHandler())
        return installedHandler()(request);
    FileDialogAnswer answer;
    // The dialog starts on this filter and writes back the one the user picked, so the answer
    // keeps the requested filter if nothing else is chosen.
    answer.strSelectedFilter = request.strSelectedFilter;
    QWidget* parent = QApplication::activeWindow();
    if (request.kind == FileDialogRequest::Kind::Open)
        answer.strPath = QFileDialog::getOpenFileName(parent, request.strTitle, request.strInitialName,
                                                      request.strFilter, &answer.strSelectedFilter);
    else
        answer.strPath = QFileDialog::getSaveFileName(parent, request.strTitle, request.strInitialName,
                                                      request.strFilter, &answer.strSelectedFilter);
    return answer;
}
