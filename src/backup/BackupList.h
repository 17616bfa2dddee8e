#pragma once

#include "BackupResults.h"

#include <QList>

class BackupNames;

constexpr int kDefaultBackupsKept = 10;

// The complete backups of a collection, newest first, each with its date and
// size; the DVD count is left unread (-1).
QList<BackupInfo> findBackups(const BackupNames& names);

// The same with the number of DVDs in each backup, read without changing it.
QList<BackupInfo> listBackups(const QString& collectionPath);

struct PruneResult {
    int removed = 0;
    QString message; // the backups that could not be removed, if any
};

// Keeps the newest keepCount backups (at least one) and removes the older
// ones, and the temporary files of backups that were never finished.
PruneResult pruneBackups(const QString& collectionPath, int keepCount = kDefaultBackupsKept);
