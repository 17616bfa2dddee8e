/*
 * Reads, fingerprints and writes the bytes held in one column of one row, found by rowid, through
 * SQLite's incremental blob handles so a large value is walked in 64 KiB pieces instead of loaded
 * whole. Each piece feeds qHashBits with the previous digest as its seed, and all three paths
 * (bytes in memory, a stored value, a file being written) cut the same pieces from a default
 * DeferredBytes. The same bytes therefore give the same size and digest, which lets a stored
 * picture be compared without holding it.
 */
#include "DeferredBytes.h"

#include "Connection.h"
#include "DbError.h"

#include <QFile>
#include <QHashFunctions>
#include <sqlite3.h>

namespace {
constexpr qsizetype kPieceBytes = 64 * 1024;

// Doubles each embedded quote, so my"pic becomes "my""pic", making the name safe to splice into
// SQL as an identifier.
QString quoted(const QString& strName) {
    return u'"' + QString(strName).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// The value of an expression of one row, or nothing when the row does not exist.
std::optional<QVariant> selectFromRow(sqlite3* db, const QString& strExpression,
                                      const QString& strTable, qint64 lngRowID) {
    // Only the rowid is bound; the expression and table are spliced into the text, so
    // strExpression must already be valid SQL.
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?")
                               .arg(strExpression, quoted(strTable))
                               .toUtf8();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_int64(stmt, 1, lngRowID);
        rc = sqlite3_step(stmt);
    }
    std::optional<QVariant> value;
    if (rc == SQLITE_ROW)
        value = Connection::columnValue(stmt, 0);
    // The message is read before sqlite3_finalize, which can replace it.
    const QString strError = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    // SQLITE_DONE means the row does not exist: an empty optional, not an error.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw DbError(strError);
    return value;
}

// The kind of the stored value ("blob", "null", ...), told without reading
// it; empty when the row does not exist.
QByteArray storedTypeOf(sqlite3* db, const QString& strTable, const QString& strColumn,
                        qint64 lngRowID) {
    const std::optional<QVariant> type =
        selectFromRow(db, QStringLiteral("typeof(%1)").arg(quoted(strColumn)), strTable, lngRowID);
    // typeof gives lowercase names, which the callers compare against "blob", "text" and "null".
    return type ? type->toString().toUtf8() : QByteArray();
}

sqlite3_blob* openBlob(sqlite3* db, const QString& strTable, const QString& strColumn,
                       qint64 lngRowID, int intWrite = 0) {
    const QByteArray table = strTable.toUtf8(), column = strColumn.toUtf8();
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(db, "main", table.constData(), column.constData(), lngRowID, intWrite,
                          &blob) != SQLITE_OK) {
        const QString strError = QString::fromUtf8(sqlite3_errmsg(db));
        // On failure the error is copied before the handle is closed, and the closing lets nothing
        // be left open.
        sqlite3_blob_close(blob);
        throw DbError(strError);
    }
    return blob;
}

// A number cannot be read a piece at a time; it is small enough to read whole.
StoredBytes numberInPictureColumn(sqlite3* db, const QString& strTable, const QString& strColumn,
                                  qint64 lngRowID) {
    // CAST to BLOB turns a number into the bytes of its text form, so 42 is hashed as the two
    // bytes "42".
    const std::optional<QVariant> value = selectFromRow(
        db, QStringLiteral("CAST(%1 AS BLOB)").arg(quoted(strColumn)), strTable, lngRowID);
    StoredBytes stored;
    stored.blnFound = value.has_value();
    // A missing row also counts as null.
    stored.blnNull = !value || value->isNull();
    if (!stored.blnNull)
        stored.bytes = deferredBytesOf(value->toByteArray());
    return stored;
}
} // namespace

DeferredBytes deferredBytesOf(const QByteArray& bytes) {
    DeferredBytes result;
    result.lngSize = bytes.size();
    for (qsizetype at = 0; at < bytes.size(); at += kPieceBytes)
        result.digest = qHashBits(bytes.constData() + at,
                                  size_t(qMin(kPieceBytes, bytes.size() - at)), result.digest);
    return result;
}

std::optional<QByteArray> storedBlobOf(sqlite3* db, const QString& strTable,
                                       const QString& strColumn, qint64 lngRowID) {
    // Only a stored blob is read; text, numbers, null or a missing row give nullopt.
    if (storedTypeOf(db, strTable, strColumn, lngRowID) != "blob")
        return std::nullopt;
    sqlite3_blob* blob = openBlob(db, strTable, strColumn, lngRowID);
    // Unlike storedBytesOf, this reads the whole value in one call.
    QByteArray bytes(sqlite3_blob_bytes(blob), Qt::Uninitialized);
    const int rc = sqlite3_blob_read(blob, bytes.data(), int(bytes.size()), 0);
    const QString strError = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_blob_close(blob);
    if (rc != SQLITE_OK)
        throw DbError(strError);
    return bytes;
}

StoredBytes storedBytesOf(sqlite3* db, const QString& strTable, const QString& strColumn,
                          qint64 lngRowID) {
    StoredBytes stored;
    const QByteArray type = storedTypeOf(db, strTable, strColumn, lngRowID);
    stored.blnFound = !type.isEmpty();
    stored.blnNull = !stored.blnFound || type == "null";
    if (stored.blnNull)
        return stored;
    // sqlite3_blob_open accepts only blob and text values, so any other type is read through a
    // query instead.
    if (type != "blob" && type != "text")
        return numberInPictureColumn(db, strTable, strColumn, lngRowID);
    sqlite3_blob* blob = openBlob(db, strTable, strColumn, lngRowID);
    const int intSize = sqlite3_blob_bytes(blob);
    // The buffer holds one piece, or less for a small value; for a size of 0 the loop never runs
    // and the digest stays at its seed.
    QByteArray piece(qMin<qsizetype>(kPieceBytes, intSize), Qt::Uninitialized);
    stored.bytes.lngSize = intSize;
    // For example, 150000 bytes are read as pieces of 65536 at 0, 65536 at 65536, and 18928 at
    // 131072.
    for (int at = 0; at < intSize; at += int(kPieceBytes)) {
        const int n = qMin(int(kPieceBytes), intSize - at);
        if (sqlite3_blob_read(blob, piece.data(), n, at) != SQLITE_OK) {
            const QString strError = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_blob_close(blob);
            throw DbError(strError);
        }
        stored.bytes.digest = qHashBits(piece.constData(), size_t(n), stored.bytes.digest);
    }
    sqlite3_blob_close(blob);
    return stored;
}

DeferredBytes writeFileIntoBlob(sqlite3* db, const QString& strTable, const QString& strColumn,
                                qint64 lngRowID, const PendingFile& pending) {
    QFile file(pending.strPath);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Could not read the picture file '%1': %2")
                          .arg(pending.strPath, file.errorString()));
    // Opened for writing; sqlite3_blob_write cannot change a value's size, so the row must already
    // hold a value of at least pending.lngSize bytes.
    sqlite3_blob* blob = openBlob(db, strTable, strColumn, lngRowID, 1);
    DeferredBytes written;
    QByteArray piece(kPieceBytes, Qt::Uninitialized);
    QString strError;
    while (strError.isEmpty() && written.lngSize < pending.lngSize) {
        // Whole pieces, so that the digest is taken piece by piece as for bytes in memory.
        const qint64 intWanted = qMin<qint64>(kPieceBytes, pending.lngSize - written.lngSize);
        qint64 n = 0;
        // Reads until the piece is full. A return of 0 (end of file) or -1 (error) ends the loop,
        // and qMax keeps a -1 from lowering n.
        for (qint64 got = 1; n < intWanted && got > 0; n += qMax<qint64>(got, 0))
            got = file.read(piece.data() + n, intWanted - n);
        // A file shorter than pending.lngSize stops the loop with an error, and nothing more is
        // written.
        if (n < intWanted)
            strError = QStringLiteral(
                           "Could not read the picture file '%1': it changed while it was stored")
                           .arg(pending.strPath);
        else if (sqlite3_blob_write(blob, piece.constData(), int(n), int(written.lngSize)) !=
                 SQLITE_OK)
            strError = QString::fromUtf8(sqlite3_errmsg(db));
        else
            written.digest = qHashBits(piece.constData(), size_t(n), written.digest);
        written.lngSize += qMax<qint64>(n, 0);
    }
    // The handle is closed before any throw, so a failure leaves no blob open.
    sqlite3_blob_close(blob);
    if (!strError.isEmpty())
        throw DbError(strError);
    return written;
}
