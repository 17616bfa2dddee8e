#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <optional>

class Connection;

// What a snapshot keeps of a picture column instead of its bytes: enough to
// tell whether the stored bytes changed since they were read. The bytes
// themselves are read only when they are asked for.
struct DeferredBytes {
    qint64 size = 0;
    size_t digest = 0;

    bool operator==(const DeferredBytes& other) const {
        return size == other.size && digest == other.digest;
    }
    bool operator!=(const DeferredBytes& other) const { return !(*this == other); }
};
Q_DECLARE_METATYPE(DeferredBytes)

DeferredBytes deferredBytesOf(const QByteArray& bytes);

// A file whose bytes are to become a picture column's value: they go from
// the file into the column a piece at a time, never whole in memory.
struct PendingFile {
    QString path;
    qint64 size = 0;
};
Q_DECLARE_METATYPE(PendingFile)

// One column of one row of a table keyed by its row id.
struct StoredColumn {
    QString table;
    QString name;
    qint64 rowID = 0;
};

// Fills the column, which holds as many zero bytes as the file has, with the
// file's bytes; gives their digest.
DeferredBytes writeFileIntoBlob(Connection& connection, const StoredColumn& column,
                                const PendingFile& file);

// The stored bytes when the value is a BLOB, read straight into the result;
// nothing for Null, texts and numbers.
std::optional<QByteArray> storedBlobOf(Connection& connection, const StoredColumn& column);
// The stored value whatever its kind; Null when the row does not exist.
QVariant storedValueOf(Connection& connection, const StoredColumn& column);

// The stored value, read a piece at a time.
struct StoredBytes {
    bool found = false; // the row exists
    bool null = true;
    DeferredBytes bytes;
};
StoredBytes storedBytesOf(Connection& connection, const StoredColumn& column);
