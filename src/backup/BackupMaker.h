#pragma once

#include "BackupList.h"
#include "BackupResults.h"
#include "OnlineCopy.h"

#include <QFuture>

// Whether the collection is known to be damaged (the check at start-up found
// it): its backups are then damaged too, and pruning keeps the newest
// backup that passes the check whatever its age.
enum class KnownDamage { None, Damaged };

// Makes one backup of the collection now (also when nothing changed), on a
// connection of its own, then prunes the backups (keepCount newest, and the
// history of BackupHistory.h). A backup made with old ones left that could
// not be removed is ok with a message. Blocks the calling thread.
BackupResult makeBackup(const BackupNames& names, int keepCount = kDefaultBackupsKept,
                        const CopyProgress& progress = {}, KnownDamage damage = KnownDamage::None);

// makeBackup, unless the collection is as it was when its newest backup was
// taken: then nothing is written and the result says so.
BackupResult backUpIfChanged(const BackupNames& names, int keepCount = kDefaultBackupsKept,
                             const CopyProgress& progress = {},
                             KnownDamage damage = KnownDamage::None);

// backUpIfChanged on a thread of its own. The future's progress runs over
// the collection's pages.
QFuture<BackupResult> startBackup(const BackupNames& names, int keepCount = kDefaultBackupsKept,
                                  KnownDamage damage = KnownDamage::None);

// True when the collection may have changed since its newest backup was
// taken, or when there is no backup: then a backup is due.
bool changedSinceNewestBackup(const BackupNames& names);
