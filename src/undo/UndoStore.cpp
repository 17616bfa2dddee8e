/*
 * Keeps copies of Discs rows in a table of an attached temporary database and later compares them
 * with, or writes them back into, the collection. prepareStore makes that table on first use, with
 * a leading undoKey column followed by the Discs columns, and records those columns in m_columns.
 * Each keep call takes a fresh key from m_lastKey, so one batch of copies can be addressed as a
 * whole. followAddedColumns widens the copy table and m_columns when Discs gains columns, so
 * comparisons and inserts keep spanning every column. Any unexpected step result is passed to
 * m_connection.fail().
 */
#include "UndoStore.h"

#include "Connection.h"

#include <sqlite3.h>

namespace {
// The schema name is part of the table name, so every statement reaches the attached copy table
// and never a table of the collection.
const QString kTable = QStringLiteral("reelbox_undo.Rows");
}

void UndoStore::prepareStore() {
    // m_columns is filled only after the attach and the table creation, so it doubles as the flag
    // that both already exist.
    if (!m_columns.isEmpty())
        return;
    // An empty name attaches a private temporary database on disk.
    m_connection.execute(QStringLiteral("ATTACH DATABASE '' AS reelbox_undo"));
    // WHERE 0 selects no rows, so only the column names are taken. CREATE TABLE AS keeps no
    // primary key or other constraints, which lets several copies of one lngID sit side by side
    // under different keys.
    m_connection.execute(
        QStringLiteral("CREATE TABLE %1 AS SELECT 0 AS undoKey, * FROM main.Discs WHERE 0")
            .arg(kTable));
    // Every read of copies filters by undoKey: insertCopy, rowsEqualToCopy and the subqueries of
    // replaceColumn.
    m_connection.execute(QStringLiteral("CREATE INDEX reelbox_undo.idxRowsKey ON Rows (undoKey)"));
    m_columns = discColumns();
}

QStringList UndoStore::discColumns() {
    QStringList columns;
    // Each row of table_info describes one column, in declared order, and result column 1 holds
    // its name.
    sqlite3_stmt* stmt = m_connection.prepare(QStringLiteral("PRAGMA main.table_info(Discs)"));
    while (sqlite3_step(stmt) == SQLITE_ROW)
        columns << Connection::columnValue(stmt, 1).toString();
    sqlite3_finalize(stmt);
    return columns;
}

// Copies kept before take the column's default, as the rows of the
// collection did when it was added.
void UndoStore::followAddedColumns() {
    // When the store is made later, prepareStore copies every column as it stands then, so there
    // is nothing to add yet.
    if (m_columns.isEmpty())
        return; // made later, with every column
    sqlite3_stmt* stmt = m_connection.prepare(QStringLiteral("PRAGMA main.table_info(Discs)"));
    QStringList added;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString column = Connection::columnValue(stmt, 1).toString();
        if (m_columns.contains(column))
            continue;
        // Result column 4 of table_info is the default as SQL text, so it can follow DEFAULT
        // unchanged. Without a default the new column stays plain, and older copies read NULL in
        // it.
        const QString fallback = Connection::columnValue(stmt, 4).toString();
        added << QStringLiteral("ALTER TABLE %1 ADD %2%3")
                     .arg(kTable, Connection::quotedName(column),
                          fallback.isEmpty() ? QString() : QStringLiteral(" DEFAULT ") + fallback);
        m_columns << column;
    }
    sqlite3_finalize(stmt);
    for (const QString& sql : std::as_const(added))
        m_connection.execute(sql);
}

qint64 UndoStore::keepRows(qint32 first, qint32 last) {
    prepareStore();
    // Keys start at 1 and are unique only for the life of this object. A key is taken even when no
    // row gets copied.
    const qint64 key = ++m_lastKey;
    // SELECT ?1, * relies on the copy table listing undoKey first and then the Discs columns in
    // the same order. For example, keepRows(5, 7) copies whichever of rows 5, 6 and 7 exist, all
    // under one key.
    sqlite3_stmt* stmt = m_connection.cachedStatement(
        QStringLiteral("INSERT INTO %1 SELECT ?1, * FROM main.Discs WHERE lngID BETWEEN ?2 AND ?3")
            .arg(kTable));
    const StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, key);
    sqlite3_bind_int64(stmt, 2, first);
    sqlite3_bind_int64(stmt, 3, last);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        m_connection.fail();
    return key;
}

qint64 UndoStore::keepColumn(qint32 id, const QString& column) {
    prepareStore();
    const qint64 key = ++m_lastKey;
    const QString name = Connection::quotedName(column);
    // Only lngID and the one column are filled. The copy's other columns get NULL, or their
    // default when followAddedColumns added them.
    sqlite3_stmt* stmt = m_connection.cachedStatement(
        QStringLiteral("INSERT INTO %1 (undoKey, lngID, %2) SELECT ?1, lngID, %2 FROM main.Discs "
                       "WHERE lngID = ?2")
            .arg(kTable, name));
    const StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, key);
    sqlite3_bind_int64(stmt, 2, id);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        m_connection.fail();
    return key;
}

qint64 UndoStore::count(const QString& sql, qint64 a, qint64 b) {
    sqlite3_stmt* stmt = m_connection.cachedStatement(sql);
    const StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, a);
    // The second parameter is bound only when the statement has one, so single-parameter queries
    // such as rowsEqualToCopy can share this helper.
    if (sqlite3_bind_parameter_count(stmt) > 1)
        sqlite3_bind_int64(stmt, 2, b);
    if (sqlite3_step(stmt) != SQLITE_ROW)
        m_connection.fail();
    return sqlite3_column_int64(stmt, 0);
}

qint64 UndoStore::rowsEqualToCopy(qint64 key) {
    prepareStore();
    QStringList same;
    for (const QString& column : std::as_const(m_columns)) {
        const QString name = Connection::quotedName(column);
        // IS counts two NULLs as equal, which = would not. For a copy of rows 5 to 7 where row 6
        // has changed since, the count is 2.
        same << QStringLiteral("d.%1 IS u.%1").arg(name);
    }
    return count(QStringLiteral("SELECT count(*) FROM %1 u JOIN main.Discs d ON d.lngID = u.lngID "
                                "WHERE u.undoKey = ?1 AND %2")
                     .arg(kTable, same.join(QStringLiteral(" AND "))),
                 key);
}

qint64 UndoStore::rowsPresent(qint32 first, qint32 last) {
    return count(QStringLiteral("SELECT count(*) FROM main.Discs WHERE lngID BETWEEN ?1 AND ?2"),
                 first, last);
}

void UndoStore::insertCopy(qint64 key) {
    prepareStore();
    QStringList names;
    // undoKey is left out of the column list, and lngID goes back with the other columns, so the
    // rows return under their old ids.
    for (const QString& column : std::as_const(m_columns))
        names << Connection::quotedName(column);
    const QString list = names.join(QLatin1Char(','));
    sqlite3_stmt* stmt = m_connection.cachedStatement(
        QStringLiteral("INSERT INTO main.Discs (%1) SELECT %1 FROM %2 WHERE undoKey = ?1")
            .arg(list, kTable));
    const StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, key);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        m_connection.fail();
}

void UndoStore::deleteRows(qint32 first, qint32 last) {
    sqlite3_stmt* stmt = m_connection.cachedStatement(
        QStringLiteral("DELETE FROM main.Discs WHERE lngID BETWEEN ?1 AND ?2"));
    const StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, first);
    sqlite3_bind_int64(stmt, 2, last);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        m_connection.fail();
}

bool UndoStore::replaceColumn(qint32 id, const QString& column, qint64 expectedKey, qint64 toKey) {
    prepareStore();
    const QString name = Connection::quotedName(column);
    // The test and the write are one UPDATE, so nothing can change the column between the check
    // and the write. A key with no copy makes its subquery NULL.
    sqlite3_stmt* stmt = m_connection.cachedStatement(
        QStringLiteral("UPDATE main.Discs SET %1 = (SELECT %1 FROM %2 WHERE undoKey = ?3) "
                       "WHERE lngID = ?1 AND %1 IS (SELECT %1 FROM %2 WHERE undoKey = ?2)")
            .arg(name, kTable));
    const StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, id);
    sqlite3_bind_int64(stmt, 2, expectedKey);
    sqlite3_bind_int64(stmt, 3, toKey);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        m_connection.fail();
    // sqlite3_changes is 0 when the row is gone or its column no longer holds the expected copy.
    return sqlite3_changes(m_connection.handle()) == 1;
}

bool UndoStore::replaceValue(qint32 id, const QString& column, const QVariant& expected,
                             const QVariant& to) {
    sqlite3_stmt* stmt = m_connection.cachedStatement(
        QStringLiteral("UPDATE main.Discs SET %1 = ?3 WHERE lngID = ?1 AND %1 IS ?2")
            .arg(Connection::quotedName(column)));
    const StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, id);
    Connection::bind(stmt, 2, expected);
    Connection::bind(stmt, 3, to);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        m_connection.fail();
    return sqlite3_changes(m_connection.handle()) == 1;
}

QVariant UndoStore::value(qint32 id, const QString& column) {
    sqlite3_stmt* stmt = m_connection.cachedStatement(
        QStringLiteral("SELECT %1 FROM main.Discs WHERE lngID = ?1")
            .arg(Connection::quotedName(column)));
    const StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, id);
    const int rc = sqlite3_step(stmt);
    // SQLITE_DONE means there is no row with that id. It is not an error, and it yields an invalid
    // QVariant.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        m_connection.fail();
    return rc == SQLITE_ROW ? Connection::columnValue(stmt, 0) : QVariant();
}

qint32 UndoStore::newestId() {
    sqlite3_stmt* stmt =
        m_connection.cachedStatement(QStringLiteral("SELECT ifnull(max(lngID), 0) FROM main.Discs"));
    const StatementReset reset(stmt);
    if (sqlite3_step(stmt) != SQLITE_ROW)
        m_connection.fail();
    return qint32(sqlite3_column_int64(stmt, 0));
}
