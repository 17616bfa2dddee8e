#pragma once

#include "ExportResult.h"

#include <QString>

// A writer of one file format, without widgets: the file types it offers,
// writing the export to a path, and why the last write failed.
class Exporter {
public:
    virtual ~Exporter() = default;

    // The file types it writes as a file dialog's filter, entries separated
    // by ";;"; the first entry is the one offered first. The first pattern of
    // an entry is the ending a name typed without one takes.
    virtual QString nameFilter() const = 0;
    // The file name a save dialog proposes; empty for none.
    virtual QString defaultFileName() const { return QString(); }
    // Nothing to write: the command then asks nothing and writes nothing.
    virtual bool isEmpty() const { return false; }

    // Writes the export. A failure leaves a file already at the path as it
    // was; a written export may still carry a notice for the user.
    ExportResult write(const QString& path);
    // The message of the last write that failed; empty after one that did not.
    QString errorString() const { return m_errorString; }

protected:
    virtual ExportResult writeFile(const QString& path) = 0;

private:
    QString m_errorString;
};
