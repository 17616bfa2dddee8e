/*
 * Wraps Qt's event delivery. An exception that got past every guard is counted here and ends the
 * program through FatalError::report, and the event is answered as handled.
 */
#include "ReelboxApplication.h"

#include "FatalError.h"

namespace {
// Read by unguardedFailures(); a nonzero count means some guard was missed.
int unguarded = 0;
} // namespace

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
