/*
 * Sends each file dialog request to the test handler when one is installed, and otherwise to the
 * matching static QFileDialog call. The dialog is parented to the active window. The answer
 * carries the path and the filter entry that ended up selected.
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
    // The answer starts with the request's filter, so a Folder dialog, which picks no filter,
    // still answers with it. The Open and Save dialogs also start on that entry.
    answer.selectedFilter = request.selectedFilter;
    QWidget* parent = QApplication::activeWindow();
    // Folder ignores the filter. Save with confirmOverwrite false passes DontConfirmOverwrite,
    // which leaves the question to the caller.
    if (request.kind == FileDialogRequest::Kind::Folder)
        answer.path = QFileDialog::getExistingDirectory(parent, request.title, request.initialName);
    else if (request.kind == FileDialogRequest::Kind::Open)
        answer.path = QFileDialog::getOpenFileName(parent, request.title, request.initialName,
                                                   request.filter, &answer.selectedFilter);
    else
        answer.path = QFileDialog::getSaveFileName(
            parent, request.title, request.initialName, request.filter, &answer.selectedFilter,
            request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
    return answer;
}
