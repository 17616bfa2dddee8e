/*
 * Reads bytes and the size of the main database through the file object SQLite keeps open for the
 * connection, and copies it whole into a PartialFile in 1 MiB chunks.
 */
#include "EngineFile.h"

#include "PartialFile.h"

#include <QByteArray>
#include <sqlite3.h>

namespace {
constexpr int kCopyChunk = 1 << 20;

sqlite3_file* engineFile(sqlite3* db) {
    sqlite3_file* file = nullptr;
    // Null when the file control fails or when the file is not open, which SQLite marks with null
    // methods.
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return nullptr;
    return file;
}
} // namespace

bool readEngineFile(sqlite3* db, qint64 offset, char* data, int size) {
    sqlite3_file* file = engineFile(db);
    return file && file->pMethods->xRead(file, data, size, offset) == SQLITE_OK;
}

qint64 engineFileSize(sqlite3* db) {
    sqlite3_file* file = engineFile(db);
    sqlite3_int64 size = -1;
    if (!file || file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return -1;
    return size;
}

bool copyEngineFile(sqlite3* db, PartialFile& target) {
    const qint64 size = engineFileSize(db);
    if (size < 0)
        return false;
    QByteArray buffer(kCopyChunk, Qt::Uninitialized);
    // For example, 2.5 MiB goes as two full chunks and one of 0.5 MiB; an empty file appends
    // nothing and succeeds.
    for (qint64 offset = 0; offset < size; offset += kCopyChunk) {
        const int chunk = int(qMin<qint64>(kCopyChunk, size - offset));
        if (!readEngineFile(db, offset, buffer.data(), chunk) ||
            !target.append(buffer.constData(), chunk))
            return false;
    }
    return true;
}
