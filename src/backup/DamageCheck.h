#pragma once

#include "BackupResults.h"

#include <QFuture>

// SQLite's quick check of the collection on a read-only connection of its
// own. When damage is found, the backups are checked whole, newest first,
// and the newest sound one is named, to be offered for a restore. The check
// reads only: a journal left by a write cut short, which a read-only
// connection cannot roll back, makes it unable to check until the collection
// has been opened once.
DamageCheckResult checkCollection(const QString& collectionPath);

// checkCollection on a thread of its own.
QFuture<DamageCheckResult> startDamageCheck(const QString& collectionPath);
