/*
 * Names the five lookup tables and reads any one of them whole through the connection's cached
 * statements.
 */
#include "LookupStore.h"

#include "Connection.h"

#include <sqlite3.h>

const LookupTable& lookupTable(Lookup lookup) {
    // The array is indexed by the enum's ordinal, so its rows must stay in the same order as
    // Lookup's values.
    static const LookupTable tables[] = {
        {QStringLiteral("Genres"), QStringLiteral("lngGenre"), QStringLiteral("strGenre")},
        {QStringLiteral("Regions"), QStringLiteral("lngRegion"), QStringLiteral("strRegion")},
        {QStringLiteral("Ratings"), QStringLiteral("lngRating"), QStringLiteral("strRating")},
        {QStringLiteral("Case Types"), QStringLiteral("lngCaseType"),
         QStringLiteral("strCaseType")},
        {QStringLiteral("Current Locations"), QStringLiteral("lngCurrentLocation"),
         QStringLiteral("strCurrentLocation")},
    };
    return tables[int(lookup)];
}

QVector<LookupRow> readLookupRows(Connection& connection, Lookup lookup) {
    const LookupTable& table = lookupTable(lookup);
    // For Genre this reads SELECT lngGenre,strGenre FROM Genres ORDER BY lngGenre with each name
    // quoted, which names containing a space, such as Case Types, need.
    sqlite3_stmt* stmt = connection.cachedStatement(
        QStringLiteral("SELECT %1,%2 FROM %3 ORDER BY %1")
            .arg(Connection::quotedName(table.idColumn), Connection::quotedName(table.nameColumn),
                 Connection::quotedName(table.table)));
    const StatementReset reset(stmt);
    QVector<LookupRow> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        rows.append(
            {qint32(sqlite3_column_int64(stmt, 0)), Connection::columnValue(stmt, 1).toString()});
    // A step that ends in anything but SQLITE_DONE goes to the connection's failure handling.
    if (rc != SQLITE_DONE)
        connection.fail();
    return rows;
}
