/*
 * Starts programs detached, or passes them to one process-wide handler when one is installed; the
 * handler lives in a function-local static.
 */
#include "ProgramLauncher.h"

#include <QProcess>

namespace {
ProgramLauncher::Handler& installedHandler() {
    static ProgramLauncher::Handler handler;
    return handler;
}
} // namespace

void ProgramLauncher::setHandler(Handler handler) {
    installedHandler() = std::move(handler);
}

bool ProgramLauncher::start(const QString& program) {
    // An empty handler, which is the default, falls through to QProcess.
    if (installedHandler())
        return installedHandler()(program);
    return QProcess::startDetached(program, {});
}
