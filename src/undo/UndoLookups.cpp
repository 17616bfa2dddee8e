/*
 * Tracks the names an import added to five lookup tables, so that the import's undo step can
 * remove them and its redo put them back. before() notes each table's largest id, and readAdded()
 * then collects the rows above it. The checks and writes work on those ids and names. Every
 * statement is built from the table layout with quoted names.
 */
#include "UndoLookups.h"

#include "Connection.h"

#include <sqlite3.h>

namespace {
// Binds id as ?1, and the name as ?2 when one is given. Answers the first column of the first row,
// or 0 when there is no row. A step error goes to connection.fail(). DELETE and INSERT also run
// through this, and their answer is ignored.
qint64 countOf(Connection& connection, const QString& sql, qint64 id, const QString* name) {
    sqlite3_stmt* stmt = connection.cachedStatement(sql);
    const StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, id);
    if (name)
        Connection::bind(stmt, 2, *name);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        connection.fail();
    return rc == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
}

QString quoted(const QString& name) {
    return Connection::quotedName(name);
}
} // namespace

AddedLookups AddedLookups::before(Connection& connection) {
    AddedLookups added;
    // Each entry: table, id column, name column.
    const char* const layout[][3] = {
        {"Genres", "lngGenre", "strGenre"},
        {"Regions", "lngRegion", "strRegion"},
        {"Ratings", "lngRating", "strRating"},
        {"Case Types", "lngCaseType", "strCaseType"},
        {"Current Locations", "lngCurrentLocation", "strCurrentLocation"}};
    for (const auto& names : layout) {
        Table table{QString::fromLatin1(names[0]),
                    QString::fromLatin1(names[1]),
                    QString::fromLatin1(names[2]),
                    0,
                    {}};
        // ifnull answers 0 for an empty table, so every id found later counts as added.
        table.largestBefore = countOf(connection,
                                      QStringLiteral("SELECT ifnull(max(%1), 0) FROM %2")
                                          .arg(quoted(table.idColumn), quoted(table.table)),
                                      0, nullptr);
        added.tables << table;
    }
    return added;
}

void AddedLookups::readAdded(Connection& connection) {
    for (Table& table : tables) {
        // Ids above largestBefore are taken as the import's, read in id order. This statement is
        // prepared and finalized here rather than cached.
        sqlite3_stmt* stmt = connection.prepare(
            QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 > ?1 ORDER BY %1")
                .arg(quoted(table.idColumn), quoted(table.nameColumn), quoted(table.table)));
        sqlite3_bind_int64(stmt, 1, table.largestBefore);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            table.rows << std::pair(sqlite3_column_int64(stmt, 0),
                                    Connection::columnValue(stmt, 1).toString());
        sqlite3_finalize(stmt);
    }
}

bool AddedLookups::isEmpty() const {
    for (const Table& table : tables)
        if (!table.rows.isEmpty())
            return false;
    return true;
}

bool AddedLookups::allPresent(Connection& connection) const {
    for (const Table& table : tables)
        for (const auto& [id, name] : table.rows)
            if (countOf(
                    connection,
                    QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?1 AND %3 IS ?2")
                        .arg(quoted(table.table), quoted(table.idColumn), quoted(table.nameColumn)),
                    id, &name) != 1)
                return false;
    return true;
}

bool AddedLookups::nonePresent(Connection& connection) const {
    for (const Table& table : tables)
        for (const auto& row : table.rows)
            if (countOf(connection,
                        QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?1")
                            .arg(quoted(table.table), quoted(table.idColumn)),
                        row.first, nullptr) != 0)
                return false;
    return true;
}

void AddedLookups::remove(Connection& connection) const {
    // Deletes by id alone, without checking the name again.
    for (const Table& table : tables)
        for (const auto& row : table.rows)
            countOf(connection,
                    QStringLiteral("DELETE FROM %1 WHERE %2 = ?1")
                        .arg(quoted(table.table), quoted(table.idColumn)),
                    row.first, nullptr);
}

// Puts each name back under the id it had when recorded.
void AddedLookups::insert(Connection& connection) const {
    for (const Table& table : tables)
        for (const auto& [id, name] : table.rows)
            countOf(connection,
                    QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?1, ?2)")
                        .arg(quoted(table.table), quoted(table.idColumn), quoted(table.nameColumn)),
                    id, &name);
}
