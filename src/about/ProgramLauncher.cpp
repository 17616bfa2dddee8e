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

bool ProgramLauncher::start(const QString& strProgram) {
    if (installedHandler())
        return installedHandler()(strProgram);
    return QProcess::startDetached(strProgram, {});
}
