#pragma once

#include "BackupNames.h"
#include "BackupResults.h"

#include <QList>

constexpr int kDefaultBackupsKept = 10;

// The complete backups of a collection, newest first, each with its date and
// size; the DVD count is left unread (-1).
QList<BackupInfo> findBackups(const BackupNames& names);

// The same with the number of DVDs in each backup, read without changing it.
QList<BackupInfo> listBackups(const BackupNames& names);

struct PruneResult {
    int removed = 0;
    QString message; // the backups that could not be removed, if any
};

struct PruneRule {
    int newest = kDefaultBackupsKept; // at least one is kept
    QDateTime now;                    // the days and weeks kept end here; invalid: the clock's time
    QString alsoKeep;                 // a backup kept whatever its age (the newest sound one)
};

// Removes the backups the history rule does not keep (see BackupHistory.h),
// and the temporary files of backups that were never finished.
PruneResult pruneBackups(const BackupNames& names, const PruneRule& rule = {});

// Removes the hidden half copies that killed backups and restores left: the
// program's own temporary names only (see PartialFile), and none that a
// running backup or restore still writes.
void removeUnfinishedCopies(const BackupNames& names);
