#pragma once

#include "BackupList.h"
#include "BackupResults.h"
#include "OnlineCopy.h"

#include <QFuture>

// Makes one backup of the collection now (also when nothing changed), on a
// connection of its own, then keeps the newest keepCount backups. A backup
// made with old ones left that could not be removed is ok with a message.
// Blocks the calling thread; see startBackup.
BackupResult makeBackup(const QString& collectionPath, int keepCount = kDefaultBackupsKept,
                        const CopyProgress& progress = {});

// makeBackup on a thread of its own. The future's progress runs over the
// collection's pages.
QFuture<BackupResult> startBackup(const QString& collectionPath,
                                  int keepCount = kDefaultBackupsKept);

// True when the collection may have changed since its newest backup was
// taken, or when there is no backup: then a backup is due at start-up.
bool changedSinceNewestBackup(const QString& collectionPath);
