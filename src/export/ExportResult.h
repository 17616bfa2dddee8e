#pragma once

#include <QString>

// The outcome of an export the program survives: written, or a message for
// the user saying why not. A written export may still carry a message the
// user should read (what had to be changed to write it).
struct ExportResult {
    bool written = false;
    QString message;

    static ExportResult done(const QString& notice = QString()) { return {true, notice}; }
    static ExportResult failed(const QString& reason) { return {false, reason}; }
};
