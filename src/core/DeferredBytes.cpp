/*
 * Reads and writes single stored values of a row in place through SQLite's incremental blob
 * handles, and sums their bytes into a DeferredBytes of size and chained hash. Bytes in memory, a
 * stored value read in pieces and a file copied into a column all feed 64 KiB pieces to addPiece,
 * so equal bytes give equal digests wherever they came from. SQLite failures go to
 * Connection::fail, and a picture file that cannot be read throws DbError.
 */
#include "DeferredBytes.h"

#include "Connection.h"
#include "DbError.h"

#include <QCoreApplication>
#include <QFile>
#include <QHashFunctions>
#include <sqlite3.h>

namespace {
constexpr qsizetype kPieceBytes = 64 * 1024;

// Every digest is taken in the same pieces, so that bytes in memory, in the
// file and in a picture file give the same digest.
void addPiece(DeferredBytes& bytes, const char* piece, qsizetype byteCount) {
    // Each piece's hash is seeded with the digest so far, so the result depends on where the
    // pieces split: 100 KiB taken as 64 + 36 need not match 50 + 50.
    bytes.digest = qHashBits(piece, size_t(byteCount), bytes.digest);
    bytes.size += byteCount;
}

// An open handle on one stored value, read or written in place.
class Blob {
public:
    Blob(Connection& connection, const StoredColumn& column, bool writable)
        : m_connection(connection) {
        const QByteArray table = column.table.toUtf8(), name = column.name.toUtf8();
        if (sqlite3_blob_open(connection.handle(), "main", table.constData(), name.constData(),
                              column.rowID, writable ? 1 : 0, &m_blob) != SQLITE_OK)
            connection.fail();
    }
    ~Blob() { sqlite3_blob_close(m_blob); }
    Blob(const Blob&) = delete;
    Blob& operator=(const Blob&) = delete;

    // The size is fixed when the handle opens; SQLite cannot grow a value through it, so writes
    // must fit inside it.
    int size() const { return sqlite3_blob_bytes(m_blob); }
    void read(char* into, int byteCount, int at) {
        if (sqlite3_blob_read(m_blob, into, byteCount, at) != SQLITE_OK)
            m_connection.fail();
    }
    void write(const char* from, int byteCount, int at) {
        if (sqlite3_blob_write(m_blob, from, byteCount, at) != SQLITE_OK)
            m_connection.fail();
    }

private:
    Connection& m_connection;
    sqlite3_blob* m_blob = nullptr;
};

// The value of an expression of the row, or nothing when the row does not exist.
std::optional<QVariant> selectFromRow(Connection& connection, const QString& expression,
                                      const StoredColumn& column) {
    // The expression is pasted into the SQL text, so callers pass only quoted column names or
    // expressions built from them; only the row id is bound.
    sqlite3_stmt* stmt =
        connection.cachedStatement(QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?")
                                       .arg(expression, Connection::quotedName(column.table)));
    // Resets the cached statement on every return, so the next use starts from a clean statement.
    const StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, column.rowID);
    const int rc = sqlite3_step(stmt);
    // SQLITE_DONE means the row id matched no row, and that comes back as nothing rather than as a
    // failure.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        connection.fail();
    return rc == SQLITE_ROW ? std::optional<QVariant>(Connection::columnValue(stmt, 0))
                            : std::nullopt;
}

// The kind of the stored value ("blob", "null", ...), told without reading
// it; empty when the row does not exist.
QByteArray storedTypeOf(Connection& connection, const StoredColumn& column) {
    const std::optional<QVariant> type = selectFromRow(
        connection, QStringLiteral("typeof(%1)").arg(Connection::quotedName(column.name)), column);
    return type ? type->toString().toUtf8() : QByteArray();
}
} // namespace

DeferredBytes deferredBytesOf(const QByteArray& bytes) {
    DeferredBytes result;
    for (qsizetype at = 0; at < bytes.size(); at += kPieceBytes)
        addPiece(result, bytes.constData() + at, qMin(kPieceBytes, bytes.size() - at));
    return result;
}

std::optional<QByteArray> storedBlobOf(Connection& connection, const StoredColumn& column) {
    // Text and numbers give nothing rather than their bytes; only a BLOB is read through the
    // handle.
    if (storedTypeOf(connection, column) != "blob")
        return std::nullopt;
    Blob blob(connection, column, false);
    QByteArray bytes(blob.size(), Qt::Uninitialized);
    blob.read(bytes.data(), int(bytes.size()), 0);
    return bytes;
}

QVariant storedValueOf(Connection& connection, const StoredColumn& column) {
    return selectFromRow(connection, Connection::quotedName(column.name), column)
        .value_or(QVariant());
}

StoredBytes storedBytesOf(Connection& connection, const StoredColumn& column) {
    StoredBytes stored;
    const QByteArray type = storedTypeOf(connection, column);
    stored.found = !type.isEmpty();
    // A row that does not exist also counts as null, with found false to tell the two cases apart.
    stored.null = !stored.found || type == "null";
    if (stored.null)
        return stored;
    // A number cannot be read a piece at a time; it is small enough to read whole.
    if (type != "blob" && type != "text") {
        const std::optional<QVariant> value = selectFromRow(
            connection, QStringLiteral("CAST(%1 AS BLOB)").arg(Connection::quotedName(column.name)),
            column);
        stored.bytes = deferredBytesOf(value ? value->toByteArray() : QByteArray());
        return stored;
    }
    Blob blob(connection, column, false);
    const int byteCount = blob.size();
    // A zero-length value allocates nothing and skips the loop, which leaves size and digest at 0,
    // the same as deferredBytesOf of empty bytes.
    QByteArray piece(qMin<qsizetype>(kPieceBytes, byteCount), Qt::Uninitialized);
    for (int at = 0; at < byteCount; at += int(kPieceBytes)) {
        const int n = qMin(int(kPieceBytes), byteCount - at);
        blob.read(piece.data(), n, at);
        addPiece(stored.bytes, piece.constData(), n);
    }
    return stored;
}

DeferredBytes writeFileIntoBlob(Connection& connection, const StoredColumn& column,
                                const PendingFile& pending) {
    QFile file(pending.path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(
            QCoreApplication::translate("DiscStore", "Could not read the picture file '%1': %2")
                .arg(pending.path, file.errorString()));
    // Opened writable over the value that is already stored, whose length is the file's size, so
    // the writes only replace bytes.
    Blob blob(connection, column, true);
    DeferredBytes written;
    QByteArray piece(kPieceBytes, Qt::Uninitialized);
    // Stops at the size recorded in pending, not at the end of the file.
    while (written.size < pending.size) {
        // Whole pieces, so that the digest is taken as for bytes in memory.
        const qint64 wanted = qMin<qint64>(kPieceBytes, pending.size - written.size);
        qint64 n = 0;
        // got starts at 1 only so that the loop is entered. QFile::read may return fewer bytes
        // than asked, 0 at end of file or -1 on error, and qMax keeps -1 from shrinking n.
        for (qint64 got = 1; n < wanted && got > 0; n += qMax<qint64>(got, 0))
            got = file.read(piece.data() + n, wanted - n);
        // A file that ended or failed before its recorded size throws DbError naming the path.
        if (n < wanted)
            throw DbError(QStringLiteral("Could not read the picture file '%1': it changed while "
                                         "it was stored")
                              .arg(pending.path));
        blob.write(piece.constData(), int(n), int(written.size));
        addPiece(written, piece.constData(), n);
    }
    return written;
}
