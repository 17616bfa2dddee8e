#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// Writing a file the user asked for, each step checked. Each function gives
// the system's reason for a failure, or an empty text when the step worked.

// Writes every byte: a short write (a disk filling up) is followed by
// another, so that a failure ends with the system's own reason.
QString writeAll(QFileDevice& file, const QByteArray& bytes);

// Makes the bytes written to an open file reach the disk. A file system that
// cannot sync the file (a special file) counts as having done it.
QString syncToDisk(QFileDevice& file);
// The same for a closed file, by its path.
QString syncToDisk(const QString& path);

// Writes a whole file through a temporary file beside it, which replaces the
// file of that name only once every byte is written and on the disk: a
// failure leaves a file already there byte for byte as it was.
QString saveWholeFile(const QString& path, const QByteArray& bytes);
