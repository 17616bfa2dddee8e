#pragma once

#include "SchemaMigrations.h"

class Connection;

// The schema version the file carries (SQLite's user_version); 0 for files
// made before versions were numbered.
int schemaVersion(Connection& connection);

// Brings the open file to the newest version of the list: every pending step
// in order, inside one transaction, then the new version number. A step that
// finds nothing to do writes nothing; when none changes anything the file is
// left as it was, its version number included. Throws DbError, the file
// untouched, when it is not a collection (another program's SQLite file) or
// newer than the list knows, or when a step fails; the file is then
// exactly as it was.
void upgradeSchema(Connection& connection,
                   const QVector<SchemaMigration>& migrations = schemaMigrations());
