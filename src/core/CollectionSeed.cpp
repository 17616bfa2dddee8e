/*
 * Writes the lookup rows a new collection is supplied with: an id and a name for each row, in five
 * lookup tables, all inside one transaction.
 */
#include "CollectionSeed.h"

#include "Connection.h"
#include "Transaction.h"

#include <QStringList>
#include <sqlite3.h>

namespace {
// Each name becomes a row of (id, name), with ids counting up from firstID. Genres, for example,
// gets 1 for Action through 17 for Western. One statement is prepared for the table and reset
// before each row.
void fill(Connection& connection, const QString& table, const QStringList& names, int firstID = 1) {
    sqlite3_stmt* stmt =
        connection.prepare(QStringLiteral("INSERT INTO `%1` VALUES (?, ?)").arg(table));
    int id = firstID;
    for (const QString& name : names) {
        sqlite3_reset(stmt);
        sqlite3_bind_int(stmt, 1, id++);
        Connection::bind(stmt, 2, name);
        // A row that cannot be inserted throws through fail(), so the commit below is never
        // reached.
        if (sqlite3_step(stmt) != SQLITE_DONE)
            connection.fail();
    }
    sqlite3_finalize(stmt);
}
} // namespace

void addSuppliedLookups(Connection& connection) {
    Transaction seeding(connection);
    fill(connection, QStringLiteral("Genres"),
         {"Action", "Adventure", "Animation", "Comedy", "Crime", "Documentary", "Drama", "Family",
          "Fantasy", "Horror", "Music", "Mystery", "Romance", "Science Fiction", "Thriller", "War",
          "Western"});
    fill(connection, QStringLiteral("Regions"),
         {"Region 0 (All)", "Region 1 (USA, Canada)", "Region 2 (Europe, Japan, Middle East)",
          "Region 3 (South-East Asia)", "Region 4 (Australia, Latin America)",
          "Region 5 (Africa, Russia, India)", "Region 6 (China)", "Region 7 (Reserved)",
          "Region 8 (Aircraft, Ships)"});
    fill(connection, QStringLiteral("Ratings"),
         {"U", "PG", "12", "15", "18", "G", "PG-13", "R", "NC-17", "Not Rated"});
    fill(connection, QStringLiteral("Case Types"),
         {"Keep Case", "Slim Case", "Snapper", "Steelbook", "Digipak", "Box Set"});
    fill(connection, QStringLiteral("Current Locations"),
         {"Living Room", "Bedroom", "Study", "Lent Out", "Storage"});
    // The commit is reached only after every row of all five tables was inserted.
    seeding.commit();
}
