/*
 * Reads, adds, updates and deletes rows of Discs with SQL built from discColumns(), binding every
 * value. A load keeps each column as stored in StoredDisc::read and the covers as DeferredBytes.
 * Update and remove put those read values into their WHERE clauses, so a row another program
 * changed matches nothing and the write fails with a DbError through failChangedElsewhere. Writes
 * run inside a Transaction that commits only after these checks pass. Update restores the caller's
 * StoredDisc when a DbError escapes, so a retry is checked against the file again.
 */
#include "DiscStore.h"

#include "Connection.h"
#include "DbError.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

namespace {
[[noreturn]] void failChangedElsewhere() {
    throw DbError(QCoreApplication::translate(
        "DiscStore", "The change could not be saved: another program has changed or "
                     "deleted this DVD since it was read. Row cannot be located for updating."));
}

// The column's position in discColumns(), which is also its place in StoredDisc::read; the pointer
// must point into that very vector, or the difference means nothing.
int indexOf(const DiscColumn* column) {
    return int(column - discColumns().data());
}

QString quoted(const QString& name) {
    return Connection::quotedName(name);
}

// The SELECT list in discColumns() order, so result index i in load matches columns[i].
QString columnList() {
    QStringList names;
    for (const DiscColumn& column : discColumns())
        names << quoted(column.name);
    return names.join(u',');
}

StoredColumn storedCover(qint32 id, Cover cover) {
    return {discsTable(), coverColumn(cover), id};
}

// lngID's column name, found through its DiscValues member.
const QString& idColumn() {
    return discColumn(&DiscValues::id).name;
}
} // namespace

std::optional<StoredDisc> DiscStore::load(qint32 id) {
    // The pictures' digests describe the same state of the file as the values.
    Transaction reading(m_connection, Transaction::Kind::Read);
    sqlite3_stmt* stmt = m_connection.cachedStatement(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
            .arg(columnList(), quoted(discsTable()), quoted(idColumn())));
    const StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, id);
    // SQLITE_DONE means no row has that id; any other code but a row goes to m_connection.fail().
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE)
        return std::nullopt;
    if (rc != SQLITE_ROW)
        m_connection.fail();
    StoredDisc disc;
    const std::vector<DiscColumn>& columns = discColumns();
    disc.read.reserve(int(columns.size()));
    for (int i = 0; i < int(columns.size()); ++i) {
        // read keeps the raw stored value, Null included, while setColumnValue turns Null into the
        // field's empty value; the writes compare against read, not against values.
        disc.read.append(Connection::columnValue(stmt, i));
        setColumnValue(disc.values, columns[size_t(i)], disc.read.constLast());
    }
    readCovers(disc);
    reading.commit();
    return disc;
}

void DiscStore::readCovers(StoredDisc& disc) {
    for (Cover cover : {Cover::Front, Cover::Back}) {
        // A Null picture becomes nullopt, so checkCoverUnchanged can tell it from stored bytes.
        const StoredBytes stored = storedBytesOf(m_connection, storedCover(disc.id(), cover));
        disc.cover(cover) = stored.null ? std::nullopt : std::optional(stored.bytes);
    }
}

StoredDisc DiscStore::add(const DiscValues& values, const QByteArray& front,
                          const QByteArray& back) {
    // The title is checked before the transaction opens, so a refused title touches nothing.
    checkTitle(values.title);
    QStringList names, marks;
    for (const DiscColumn& column : discColumns()) {
        // lngID is left out so the file gives the id; the two covers go last, matching the binding
        // order below.
        if (column.name == idColumn())
            continue;
        names << quoted(column.name);
        marks << QStringLiteral("?");
    }
    names << quoted(coverColumn(Cover::Front)) << quoted(coverColumn(Cover::Back));
    marks << QStringLiteral("?") << QStringLiteral("?");
    Transaction writing(m_connection);
    sqlite3_stmt* stmt = m_connection.cachedStatement(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoted(discsTable()), names.join(u','), marks.join(u',')));
    {
        // The statement is reset at the end of this block, before load() and the commit run.
        const StatementReset reset(stmt);
        int position = 1;
        for (const DiscColumn& column : discColumns())
            if (column.name != idColumn())
                Connection::bind(stmt, position++, storedForm(column, columnValue(values, column)));
        // An empty picture is none.
        for (const QByteArray& bytes : {front, back})
            Connection::bind(stmt, position++, bytes.isEmpty() ? QVariant() : QVariant(bytes),
                             false);
        if (sqlite3_step(stmt) != SQLITE_DONE)
            m_connection.fail();
    }
    const qint32 id = qint32(sqlite3_last_insert_rowid(m_connection.handle()));
    // Reloading gives the caller the row exactly as stored, e.g. a title given as "  Alien " comes
    // back as "Alien" after storedForm.
    std::optional<StoredDisc> added = load(id);
    if (!added)
        failChangedElsewhere();
    writing.commit();
    return *added;
}

void DiscStore::checkTitle(const QString& title) {
    if (!isAllowedTitle(title))
        throw WriteRefused(WriteRefusal::Title,
                           QStringLiteral("A title of %1 characters was refused.").arg(title.size()));
}

// Inside the write transaction: the stored picture is still the one read.
void DiscStore::checkCoverUnchanged(StoredDisc& disc, Cover cover) {
    const StoredBytes stored = storedBytesOf(m_connection, storedCover(disc.id(), cover));
    const std::optional<DeferredBytes>& read = disc.cover(cover);
    // The check passes only when the row is still found and either both sides are Null or the
    // stored bytes compare equal to the read digest; a row that is gone, or a picture added or
    // changed since the read, fails it.
    const bool same = stored.found && (read ? !stored.null && stored.bytes == *read : stored.null);
    if (!same)
        failChangedElsewhere();
}

void DiscStore::update(StoredDisc& disc, const DiscWrite& write) {
    if (write.isEmpty())
        return;
    // A full copy, so writeColumns and the cover updates may change disc as they go and the catch
    // can put it back.
    const StoredDisc before = disc;
    try {
        Transaction writing(m_connection);
        // The covers are checked first because the UPDATE's WHERE clause compares only the changed
        // columns, not the pictures.
        for (const CoverWrite& cover : write.covers)
            checkCoverUnchanged(disc, cover.cover);
        writeColumns(disc, write);
        // The new digests are kept only after the UPDATE matched the row; a file's bytes go into
        // the zeroblob room that UPDATE reserved.
        for (const CoverWrite& cover : write.covers)
            disc.cover(cover.cover) = writtenCover(disc.id(), cover);
        writing.commit();
    } catch (const DbError&) {
        disc = before;
        throw;
    }
}

// The changed columns are checked against the values read in the statement
// itself; a file's bytes go into the room made for them afterwards.
void DiscStore::writeColumns(StoredDisc& disc, const DiscWrite& write) {
    // Every written title is checked before the statement is built, so a refusal leaves both the
    // row and disc untouched.
    for (const auto& [column, value] : write.columns)
        if (column->field->kind == FieldKind::Title)
            checkTitle(value.toString());
    // The WHERE clause starts with lngID=? and adds "column IS ?" per changed column; IS also
    // matches when both sides are Null, where = would not.
    QStringList assignments, checks{quoted(idColumn()) + QStringLiteral("=?")};
    for (const auto& [column, value] : write.columns) {
        assignments << quoted(column->name) + QStringLiteral("=?");
        checks << quoted(column->name) + QStringLiteral(" IS ?");
    }
    // A cover from a file gets zeroblob(size) to reserve its room; other covers take their bytes
    // or Null directly.
    for (const CoverWrite& cover : write.covers)
        assignments << quoted(coverColumn(cover.cover)) + (cover.filePath.isEmpty()
                                                               ? QStringLiteral("=?")
                                                               : QStringLiteral("=zeroblob(?)"));
    sqlite3_stmt* stmt =
        m_connection.cachedStatement(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                         .arg(quoted(discsTable()), assignments.join(u','),
                                              checks.join(QStringLiteral(" AND "))));
    const StatementReset reset(stmt);
    int position = 1;
    // The stored forms are kept so that the same values, not the caller's, go into read and values
    // after the write.
    QVector<QVariant> stored;
    for (const auto& [column, value] : write.columns)
        stored << storedForm(*column, value);
    // Binding follows the SQL text: SET values, cover values, lngID, then each old value; e.g. two
    // columns and one cover use positions 1 and 2, then 3, then 4, then 5 and 6.
    for (const QVariant& value : std::as_const(stored))
        Connection::bind(stmt, position++, value, false);
    for (const CoverWrite& cover : write.covers) {
        if (!cover.filePath.isEmpty())
            sqlite3_bind_int64(stmt, position++, QFileInfo(cover.filePath).size());
        else
            Connection::bind(stmt, position++, cover.null ? QVariant() : QVariant(cover.bytes),
                             false);
    }
    sqlite3_bind_int64(stmt, position++, disc.id());
    for (const auto& [column, value] : write.columns)
        Connection::bind(stmt, position++, disc.read.at(indexOf(column)), false);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        m_connection.fail();
    // A step that succeeds but changes no row means the id or an old value no longer matches, so
    // the row was changed or deleted elsewhere.
    if (sqlite3_changes(m_connection.handle()) != 1)
        failChangedElsewhere();
    // read and values change only after the row did, so a failed write leaves them as they were
    // read.
    for (int i = 0; i < write.columns.size(); ++i) {
        const DiscColumn* column = write.columns.at(i).first;
        disc.read[indexOf(column)] = stored.at(i);
        setColumnValue(disc.values, *column, stored.at(i));
    }
}

std::optional<DeferredBytes> DiscStore::writtenCover(qint32 id, const CoverWrite& write) {
    // A Null write leaves no digest, bytes at hand get their digest directly, and a file is
    // streamed into its blob with the size taken again from QFileInfo.
    if (write.null)
        return std::nullopt;
    if (write.filePath.isEmpty())
        return deferredBytesOf(write.bytes);
    const PendingFile file{write.filePath, QFileInfo(write.filePath).size()};
    return writeFileIntoBlob(m_connection, storedCover(id, write.cover), file);
}

// A row that another program changed since it was read is not deleted.
void DiscStore::remove(const StoredDisc& disc) {
    // Every column but the pictures, lngID included, must still equal its read value, so any
    // change since the load keeps the row.
    QStringList checks;
    for (const DiscColumn& column : discColumns())
        checks << quoted(column.name) + QStringLiteral(" IS ?");
    sqlite3_stmt* stmt = m_connection.cachedStatement(
        QStringLiteral("DELETE FROM %1 WHERE %2")
            .arg(quoted(discsTable()), checks.join(QStringLiteral(" AND "))));
    Transaction writing(m_connection);
    {
        const StatementReset reset(stmt);
        // disc.read follows discColumns() order, so position i+1 matches the i-th check.
        for (int i = 0; i < disc.read.size(); ++i)
            Connection::bind(stmt, i + 1, disc.read.at(i));
        if (sqlite3_step(stmt) != SQLITE_DONE)
            m_connection.fail();
    }
    if (sqlite3_changes(m_connection.handle()) != 1)
        throw DbError(QCoreApplication::translate(
            "DiscStore", "The DVD could not be deleted: another program has changed or "
                         "deleted it since it was read. Row cannot be located for deletion."));
    writing.commit();
}

QByteArray DiscStore::coverBytes(qint32 id, Cover cover) {
    const StoredColumn column = storedCover(id, cover);
    // When storedBlobOf gives nothing, the plain stored value is converted instead, a Null giving
    // an empty array.
    if (std::optional<QByteArray> bytes = storedBlobOf(m_connection, column))
        return *bytes;
    return storedValueOf(m_connection, column).toByteArray();
}

qint32 DiscStore::newestId() {
    sqlite3_stmt* stmt =
        m_connection.cachedStatement(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 DESC LIMIT 1")
                                         .arg(quoted(idColumn()), quoted(discsTable())));
    const StatementReset reset(stmt);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        m_connection.fail();
    // The largest id is read as 64 bits and narrowed to qint32, like the ids elsewhere.
    return rc == SQLITE_ROW ? qint32(sqlite3_column_int64(stmt, 0)) : 0;
}
