/*
 * Runs code so that an exception is reported once per outermost call; failures in nested calls
 * after that report are dropped.
 */
#include "Guarded.h"

#include "FatalError.h"

#include <exception>

namespace {
int depth = 0;
bool reported = false;
} // namespace

void runGuarded(const std::function<void()>& body) {
    if (depth++ == 0)
        reported = false;
    try {
        body();
    } catch (const std::exception& error) {
        if (!reported) {
            reported = true;
            FatalError::report(error);
        }
    }
    --depth;
}
