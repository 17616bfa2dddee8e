#pragma once

#include <QString>

// The outcome of loading a DVD: its row was read, or it is missing from the
// file and the message says so. The window shows the message.
struct DiscLoad {
    bool found = true;
    QString message;

    static DiscLoad missing(const QString& message) { return {false, message}; }
};
