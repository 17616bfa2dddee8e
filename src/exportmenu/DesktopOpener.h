#pragma once

#include <QString>
#include <functional>

// Opens a file with the program the desktop associates with its type. Tests
// install a handler that records the path instead.
class DesktopOpener {
public:
    static void open(const QString& path);

    using Handler = std::function<void(const QString&)>;
    static void setHandler(Handler handler);
};
