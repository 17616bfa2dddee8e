#include "SchemaMigrations.h"

#include "Connection.h"
#include "LoansSchema.h"

#include <sqlite3.h>

namespace {
bool discsHasColumn(Connection& connection, const char* name) {
    sqlite3_stmt* stmt = connection.prepare(QStringLiteral("SELECT * FROM Discs"));
    bool found = false;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
        found = found || qstrcmp(sqlite3_column_name(stmt, i), name) == 0;
    sqlite3_finalize(stmt);
    return found;
}

// Version 1: collections made before covers and summaries existed lack the
// last three columns. A file that has the front picture counts as upgraded,
// as it always did, and the name is compared letter case included.
MigrationOutcome addOLEField(Connection& connection) {
    if (discsHasColumn(connection, "binFrontImage"))
        return MigrationOutcome::NothingToDo;
    connection.execute(QStringLiteral("ALTER TABLE Discs ADD binFrontImage OLEOBJECT"));
    connection.execute(QStringLiteral("ALTER TABLE Discs ADD binBackImage OLEOBJECT"));
    connection.execute(QStringLiteral("ALTER TABLE Discs ADD memSummary LONGTEXT"));
    connection.execute(
        QStringLiteral("UPDATE Discs SET memSummary='',binFrontImage=NULL,binBackImage=NULL;"));
    return MigrationOutcome::Changed;
}

bool hasTable(Connection& connection, const char* name) {
    sqlite3_stmt* stmt = connection.prepare(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?1"));
    Connection::bind(stmt, 1, QString::fromLatin1(name));
    const bool found = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) > 0;
    sqlite3_finalize(stmt);
    return found;
}

// Version 2: who has which DVD, and which DVDs are only wanted, in tables of
// their own; the DVDs' table keeps its layout, so older copies still read
// the file. A file that has both tables already is left as it is.
MigrationOutcome addLoansAndWishes(Connection& connection) {
    if (hasTable(connection, "Loans") && hasTable(connection, "Wishes"))
        return MigrationOutcome::NothingToDo;
    connection.execute(QString::fromUtf8(kLoansSchemaSql));
    return MigrationOutcome::Changed;
}
} // namespace

const QVector<SchemaMigration>& schemaMigrations() {
    static const QVector<SchemaMigration> migrations{
        {1, addOLEField},
        {2, addLoansAndWishes},
    };
    return migrations;
}

int newestSchemaVersion(const QVector<SchemaMigration>& migrations) {
    return migrations.isEmpty() ? 0 : migrations.last().version;
}
