#pragma once

#include <QVector>

class Connection;

// What a migration did to the file. A file that already holds what a
// migration would add is left exactly as it is.
enum class MigrationOutcome { Changed, NothingToDo };

// One step of the schema: applied to a file at version - 1, it leaves the
// file at this version. It runs inside the upgrade's transaction and throws
// DbError on failure, which rolls back every step of the upgrade.
struct SchemaMigration {
    int version;
    MigrationOutcome (*apply)(Connection& connection);
};

// Every step from version 0 (files that carry no version) to the newest
// layout, in order. A new layout is one more function at the end.
const QVector<SchemaMigration>& schemaMigrations();

// The version of the last step of the list; 0 for an empty list.
int newestSchemaVersion(const QVector<SchemaMigration>& migrations = schemaMigrations());
