#pragma once

#include "BackupResults.h"
#include "OnlineCopy.h"

#include <QDateTime>

class BackupNames;
class PartialFile;
struct CollectionSignature;
struct sqlite3;

// Writes one complete backup of the open source database into the backup
// folder: under a temporary name, synced and checked, then renamed to its
// dated name. Records the collection's signature for the next "changed?".
// The source may hold a read transaction of its own; otherwise it is read
// in the copy's steps only.
BackupResult writeBackup(sqlite3* source, const BackupNames& names, const CopyProgress& progress);

// Gives a complete, synced backup file its dated name in the backup folder,
// never replacing another, and records the collection's signature with it.
BackupResult publishBackup(PartialFile& partial, const BackupNames& names, const QDateTime& taken,
                           const CollectionSignature& signature);
