#pragma once

#include <QString>

// The outcome of an export the program survives: written, or a message for
// the user saying why not.
struct ExportResult {
    bool blnDone = false;
    QString strMessage;

    static ExportResult done() { return {true, QString()}; }
    static ExportResult failed(const QString& strMessage) { return {false, strMessage}; }
};
