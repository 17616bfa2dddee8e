/*
 * Checks that an open SQLite file is a collection, reads its version from user_version and runs
 * the pending steps of a migration list to bring it to the list's newest version. upgradeSchema
 * first refuses a file that lacks a table or column every layout has. It then refuses a version
 * above the newest, and returns at once when the version already matches. Otherwise it opens a
 * transaction and reads the version again. It applies every step above that version in list order,
 * and writes the new number and commits only when some step reported a change; an early return or
 * a thrown DbError leaves the transaction uncommitted.
 */
#include "SchemaUpgrade.h"

#include "Connection.h"
#include "DbError.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <sqlite3.h>

namespace {
// Used both before and inside the transaction: a file at version 3 read against a list ending at 2
// throws here, before any step runs.
void refuseNewerFile(int version, int newest) {
    if (version > newest)
        throw DbError(QCoreApplication::translate(
                          "SchemaUpgrade", "This collection was made by a newer version of Reelbox "
                                           "(schema %1; this version reads up to %2).")
                          .arg(version)
                          .arg(newest));
}

// The columns of a table, in lower case (SQLite's names ignore case); none
// when there is no such table.
QSet<QString> columnsOf(Connection& connection, const QString& table) {
    sqlite3_stmt* stmt =
        connection.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
    Connection::bind(stmt, 1, table);
    QSet<QString> names;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        names.insert(Connection::columnValue(stmt, 0).toString().toLower());
    sqlite3_finalize(stmt);
    // The statement is finalized first, then any error other than SQLITE_DONE goes to
    // connection.fail().
    if (rc != SQLITE_DONE)
        connection.fail();
    return names;
}

// What every layout of the collection has had: the DVDs with their id, title
// and categories, and the five lookup lists with their ids and names.
QString missingPart(Connection& connection) {
    // Checked in this order, and only the first missing table or column is reported; "Case Types"
    // holds a space but travels as a bound value, so it needs no quoting.
    const struct {
        const char* table;
        QStringList columns;
    } parts[] = {
        {"Discs", {"lngID", "strTitle", "lngGenre", "lngRegion", "lngRating"}},
        {"Genres", {"lngGenre", "strGenre"}},
        {"Regions", {"lngRegion", "strRegion"}},
        {"Ratings", {"lngRating", "strRating"}},
        {"Case Types", {"lngCaseType", "strCaseType"}},
        {"Current Locations", {"lngCurrentLocation", "strCurrentLocation"}},
    };
    for (const auto& part : parts) {
        const QString table = QString::fromLatin1(part.table);
        const QSet<QString> found = columnsOf(connection, table);
        if (found.isEmpty())
            return QCoreApplication::translate("SchemaUpgrade", "it has no table %1").arg(table);
        for (const QString& column : part.columns)
            if (!found.contains(column.toLower()))
                return QCoreApplication::translate("SchemaUpgrade",
                                                   "its table %1 has no column %2")
                    .arg(table, column);
    }
    return {};
}

// Nothing is changed in a file before it is known to be a collection.
void refuseForeignFile(Connection& connection) {
    const QString missing = missingPart(connection);
    if (!missing.isEmpty())
        throw DbError(QCoreApplication::translate(
                          "SchemaUpgrade", "'%1' is not a Reelbox collection: %2. It was left "
                                           "as it is.")
                          .arg(connection.path(), missing));
}

// apply is called before the || is looked at, so every step above the file's version runs even
// after an earlier one changed the file; a file at 0 that already has the front picture column
// gives NothingToDo then Changed, so true.
bool applyPending(Connection& connection, const QVector<SchemaMigration>& migrations, int version) {
    bool changed = false;
    for (const SchemaMigration& migration : migrations)
        if (migration.version > version)
            changed = migration.apply(connection) == MigrationOutcome::Changed || changed;
    return changed;
}
} // namespace

int schemaVersion(Connection& connection) {
    sqlite3_stmt* stmt = connection.prepare(QStringLiteral("PRAGMA user_version"));
    const int rc = sqlite3_step(stmt);
    // A fresh SQLite file reports 0 here, the same as a file made before versions were numbered.
    const int version = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW)
        connection.fail();
    return version;
}

void upgradeSchema(Connection& connection, const QVector<SchemaMigration>& migrations) {
    const int newest = newestSchemaVersion(migrations);
    refuseForeignFile(connection);
    const int versionRead = schemaVersion(connection);
    refuseNewerFile(versionRead, newest);
    if (versionRead == newest)
        return;
    Transaction transaction(connection, Transaction::Kind::Read);
    // Read again inside the transaction: another program may have upgraded the file meanwhile.
    const int version = schemaVersion(connection);
    refuseNewerFile(version, newest);
    // When every step found nothing to do, this returns before user_version is written or the
    // transaction committed.
    if (version == newest || !applyPending(connection, migrations, version))
        return;
    // The number jumps straight to the list's newest: a file at 0 with steps 1 and 2 is written as
    // 2.
    connection.execute(QStringLiteral("PRAGMA user_version=%1").arg(newest));
    transaction.commit();
}
