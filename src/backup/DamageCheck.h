#pragma once

#include "BackupNames.h"
#include "BackupResults.h"

#include <QFuture>

// SQLite's quick check of the collection on a read-only connection of its
// own. When damage is found, the backups are checked whole, newest first,
// and the newest sound one is named, to be offered for a restore. The check
// only reads: should a journal left by a write cut short need a rollback that
// a read-only connection cannot make, the result says the collection could
// not be checked.
DamageCheckResult checkCollection(const BackupNames& names);

// checkCollection on a thread of its own.
QFuture<DamageCheckResult> startDamageCheck(const BackupNames& names);

// The newest backup that passes SQLite's full check; empty when none does.
QString newestSoundBackup(const BackupNames& names);
