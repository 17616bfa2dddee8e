#pragma once

#include "BackupNames.h"

struct CollectionLocation;

// Where a collection's backups go. The collection of a portable program
// folder and the user's own collection in the data folder keep theirs in
// "Backups" beside them; any other collection file (named on the command
// line, opened or made from the File menu) has a folder of its own under
// "Backups" in the user's data folder, named after the file and a digest of
// its whole path, so that nothing is written beside a file the program was
// only asked to open.
BackupNames backupNamesFor(const CollectionLocation& location, const QString& userDataFolder);
