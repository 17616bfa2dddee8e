/*
 * Reports an exception that nothing caught: a message box shows its text, then the installed end
 * handler gets exit code 1, or with none the application exits with 1. Exceptions escaping event
 * delivery reach it through notify, which counts them.
 */
#include "FatalError.h"

#include "DbError.h"
#include "MsgBox.h"

namespace {
int unguarded = 0;

FatalError::EndHandler& installedEndHandler() {
    static FatalError::EndHandler handler;
    return handler;
}
} // namespace

void FatalError::setEndHandler(EndHandler handler) {
    installedEndHandler() = std::move(handler);
}

QString FatalError::describe(const std::exception& error) {
    // A DbError gives its own description; any other exception gives its what() text read in the
    // local encoding.
    if (const auto* dbError = dynamic_cast<const DbError*>(&error))
        return dbError->description();
    return QString::fromLocal8Bit(error.what());
}

void FatalError::report(const std::exception& error) {
    MsgBox::show(describe(error));
    if (installedEndHandler()) {
        installedEndHandler()(1);
        return;
    }
    QCoreApplication::exit(1);
}

bool ReelboxApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ++unguarded;
        FatalError::report(error);
    }
    return true;
}

int ReelboxApplication::unguardedFailures() {
    return unguarded;
}
