#pragma once

#include "BackupNames.h"
#include "BackupResults.h"

#include <QFuture>

// Puts the chosen backup in place of the collection. The backup must pass
// SQLite's full integrity check; the collection as it was is first kept as a
// backup (as it is, damaged or not); the copy goes in beside the collection,
// synced, and replaces it in one rename. Every failure leaves the collection
// exactly as it was. A missing collection is put back from the backup. The
// caller closes its connection before and reopens the collection after. A
// collection reached through a symbolic link is replaced where the link
// leads, and the link stays.
RestoreResult restoreBackup(const BackupNames& names, const QString& backupPath);

// restoreBackup on a thread of its own.
QFuture<RestoreResult> startRestore(const BackupNames& names, const QString& backupPath);
