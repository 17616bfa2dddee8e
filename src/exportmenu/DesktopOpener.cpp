/*
 * Opens a file with the desktop's associated program, unless a handler has been installed. In that
 * case only the handler receives the path.
 */
#include "DesktopOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
DesktopOpener::Handler& installedHandler() {
    // Made on first use. An empty function means no handler is installed, and setting an empty one
    // restores desktop opening.
    static DesktopOpener::Handler handler;
    return handler;
}
} // namespace

void DesktopOpener::setHandler(Handler handler) {
    installedHandler() = std::move(handler);
}

void DesktopOpener::open(const QString& path) {
    if (installedHandler()) {
        installedHandler()(path);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
