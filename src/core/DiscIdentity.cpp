#include "DiscIdentity.h"

#include "Connection.h"

#include <sqlite3.h>

const char* const kDiscIdentityColumn = "strDiscID";
const char* const kDiscIdentityIndexSql =
    "CREATE INDEX IF NOT EXISTS idxDiscsDiscID ON Discs (strDiscID) WHERE strDiscID<>''";

namespace {
// NOT NULL DEFAULT '' gives every existing row an empty identity, which both the partial index and
// the lookup's strDiscID<>'' leave out.
const char* const kAddColumnSql = "ALTER TABLE Discs ADD strDiscID TEXT NOT NULL DEFAULT ''";

} // namespace

bool hasDiscIdentityColumn(Connection& connection) {
    sqlite3_stmt* stmt = connection.prepare(QStringLiteral(
        "SELECT count(*) FROM pragma_table_info('Discs') WHERE name='strDiscID'"));
    // A step that yields no row counts as the column not being there.
    const bool found = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) > 0;
    sqlite3_finalize(stmt);
    return found;
}

std::optional<KnownDisc> findDiscByIdentity(Connection& connection, const QString& identity) {
    if (identity.isEmpty() || !hasDiscIdentityColumn(connection))
        return std::nullopt;
    // When several DVDs share an identity, ORDER BY lngID LIMIT 1 picks the one with the lowest
    // id.
    sqlite3_stmt* stmt = connection.cachedStatement(QStringLiteral(
        "SELECT lngID,strTitle FROM Discs WHERE strDiscID=?1 AND strDiscID<>'' "
        "ORDER BY lngID LIMIT 1"));
    const StatementReset reset(stmt);
    Connection::bind(stmt, 1, identity);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE)
        return std::nullopt;
    if (rc != SQLITE_ROW)
        connection.fail();
    return KnownDisc{sqlite3_column_int(stmt, 0), Connection::columnValue(stmt, 1).toString()};
}

bool addDiscIdentityColumn(Connection& connection) {
    if (hasDiscIdentityColumn(connection))
        return false;
    connection.execute(QString::fromLatin1(kAddColumnSql));
    // The index is created only on this path, right after the column it covers.
    connection.execute(QString::fromLatin1(kDiscIdentityIndexSql));
    return true;
}

void setDiscIdentity(Connection& connection, qint32 id, const QString& identity) {
    // Its result is ignored because the column is there either way before the UPDATE is prepared;
    // an unknown id matches no row and changes nothing.
    addDiscIdentityColumn(connection);
    sqlite3_stmt* stmt =
        connection.cachedStatement(QStringLiteral("UPDATE Discs SET strDiscID=?1 WHERE lngID=?2"));
    const StatementReset reset(stmt);
    Connection::bind(stmt, 1, identity);
    Connection::bind(stmt, 2, id);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        connection.fail();
}
