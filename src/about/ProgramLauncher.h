#pragma once

#include <QString>
#include <functional>

// Starts another program by its path, detached from this one. Tests install
// a handler that records the path instead.
class ProgramLauncher {
public:
    // False when the program could not be started.
    static bool start(const QString& program);

    using Handler = std::function<bool(const QString&)>;
    static void setHandler(Handler handler);
};
