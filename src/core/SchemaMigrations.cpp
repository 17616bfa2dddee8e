#include "SchemaMigrations.h"

#include "Connection.h"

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
} // namespace

const QVector<SchemaMigration>& schemaMigrations() {
    static const QVector<SchemaMigration> migrations{
        {1, addOLEField},
    };
    return migrations;
}

int newestSchemaVersion(const QVector<SchemaMigration>& migrations) {
    return migrations.isEmpty() ? 0 : migrations.last().version;
}
