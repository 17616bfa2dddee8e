/*
 * Turns an exception that nothing caught into the program's end. describe() picks the text, and
 * report() shows it, then hands status 1 to the installed end handler or leaves the event loop.
 */
#include "FatalError.h"

#include "DbError.h"
#include "MsgBox.h"

#include <QCoreApplication>

namespace {
FatalError::EndHandler& installedEndHandler() {
    static FatalError::EndHandler handler;
    return handler;
}
} // namespace

void FatalError::setEndHandler(EndHandler handler) {
    installedEndHandler() = std::move(handler);
}

QString FatalError::describe(const std::exception& error) {
    // A DbError gives its own description; any other exception gives its what() text, decoded in
    // the local 8-bit encoding.
    if (const auto* dbError = dynamic_cast<const DbError*>(&error))
        return dbError->description();
    return QString::fromLocal8Bit(error.what());
}

void FatalError::report(const std::exception& error) {
    MsgBox::show(describe(error));
    // An installed handler replaces QCoreApplication::exit. report() returns either way, so the
    // caller runs on until control is back in the loop.
    if (installedEndHandler()) {
        installedEndHandler()(1);
        return;
    }
    QCoreApplication::exit(1);
}
