#include "DeferredBytes.h"

#include "DbError.h"

#include <QFile>
#include <QHashFunctions>
#include <sqlite3.h>

namespace {
constexpr qsizetype kPieceBytes = 64 * 1024;

QString quoted(const QString& strName) {
    return u'"' + QString(strName).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

sqlite3_stmt* prepareOrThrow(sqlite3* db, const QString& strSql) {
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = strSql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK) {
        const QString strError = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(stmt);
        throw DbError(strError);
    }
    return stmt;
}

// The kind of the stored value ("blob", "null", ...), told without reading
// it; empty when the row does not exist.
QByteArray storedTypeOf(sqlite3* db, const QString& strTable, const QString& strColumn,
                        qint64 lngRowID) {
    sqlite3_stmt* stmt =
        prepareOrThrow(db, QStringLiteral("SELECT typeof(%1) FROM %2 WHERE rowid=?")
                               .arg(quoted(strColumn), quoted(strTable)));
    sqlite3_bind_int64(stmt, 1, lngRowID);
    const int rc = sqlite3_step(stmt);
    const QByteArray type =
        rc == SQLITE_ROW ? QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))
                         : QByteArray();
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    return type;
}

sqlite3_blob* openBlob(sqlite3* db, const QString& strTable, const QString& strColumn,
                       qint64 lngRowID, int intWrite = 0) {
    const QByteArray table = strTable.toUtf8(), column = strColumn.toUtf8();
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(db, "main", table.constData(), column.constData(), lngRowID, intWrite,
                          &blob) != SQLITE_OK) {
        const QString strError = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_blob_close(blob);
        throw DbError(strError);
    }
    return blob;
}

// A number cannot be read a piece at a time; it is small enough to read whole.
StoredBytes numberInPictureColumn(sqlite3* db, const QString& strTable, const QString& strColumn,
                                  qint64 lngRowID) {
    sqlite3_stmt* stmt =
        prepareOrThrow(db, QStringLiteral("SELECT CAST(%1 AS BLOB) FROM %2 WHERE rowid=?")
                               .arg(quoted(strColumn), quoted(strTable)));
    sqlite3_bind_int64(stmt, 1, lngRowID);
    StoredBytes stored;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        stored.blnFound = true;
        stored.blnNull = false;
        stored.bytes = deferredBytesOf(QByteArray(
            static_cast<const char*>(sqlite3_column_blob(stmt, 0)), sqlite3_column_bytes(stmt, 0)));
    }
    sqlite3_finalize(stmt);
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
    if (storedTypeOf(db, strTable, strColumn, lngRowID) != "blob")
        return std::nullopt;
    sqlite3_blob* blob = openBlob(db, strTable, strColumn, lngRowID);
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
    if (type != "blob" && type != "text")
        return numberInPictureColumn(db, strTable, strColumn, lngRowID);
    sqlite3_blob* blob = openBlob(db, strTable, strColumn, lngRowID);
    const int intSize = sqlite3_blob_bytes(blob);
    QByteArray piece(qMin<qsizetype>(kPieceBytes, intSize), Qt::Uninitialized);
    stored.bytes.lngSize = intSize;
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
    sqlite3_blob* blob = openBlob(db, strTable, strColumn, lngRowID, 1);
    DeferredBytes written;
    QByteArray piece(kPieceBytes, Qt::Uninitialized);
    QString strError;
    while (strError.isEmpty() && written.lngSize < pending.lngSize) {
        // Whole pieces, so that the digest is taken piece by piece as for bytes in memory.
        const qint64 intWanted = qMin<qint64>(kPieceBytes, pending.lngSize - written.lngSize);
        qint64 n = 0;
        for (qint64 got = 1; n < intWanted && got > 0; n += qMax<qint64>(got, 0))
            got = file.read(piece.data() + n, intWanted - n);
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
    sqlite3_blob_close(blob);
    if (!strError.isEmpty())
        throw DbError(strError);
    return written;
}
