#include "Guarded.h"

#include "DbError.h"
#include "FatalError.h"
#include "MsgBox.h"

#include <QCoreApplication>

#include <exception>

namespace {
int depth = 0;
bool reported = false;

// Another program that holds the collection past the wait (a long import,
// say) stops the command, not the program: the file is as it was and the
// command can be given again.
void reportRefusal(const WriteRefused& refused) {
    if (refused.reason() != WriteRefusal::InUse) {
        FatalError::report(refused);
        return;
    }
    MsgBox::show(QCoreApplication::translate(
        "Guarded", "Another program is using the collection and kept it longer than Reelbox "
                   "waits. Nothing was changed. Wait until that program is done, then try "
                   "again."));
}
} // namespace

void runGuarded(const std::function<void()>& body) {
    if (depth++ == 0)
        reported = false;
    try {
        body();
    } catch (const WriteRefused& refused) {
        if (!reported) {
            reported = true;
            reportRefusal(refused);
        }
    } catch (const std::exception& error) {
        if (!reported) {
            reported = true;
            FatalError::report(error);
        }
    }
    --depth;
}
