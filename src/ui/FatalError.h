#pragma once

#include <QString>
#include <exception>
#include <functional>

// A failure that nothing catches ends the program: its description is shown
// in a box captioned "Reelbox" and the program stops with status 1. Each
// call from Qt into the program's code catches it (runGuarded, Guarded.h);
// start-up catches it around the window's creation.
class FatalError {
public:
    static void report(const std::exception& error);
    static QString describe(const std::exception& error);

    // What happens after the message; by default the event loop is left with
    // status 1. Tests replace it to observe the end.
    using EndHandler = std::function<void(int status)>;
    static void setEndHandler(EndHandler handler);
};
