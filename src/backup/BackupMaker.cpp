/*
 * Makes a backup of the collection, either on demand or only when it changed, and optionally on a
 * worker thread. startBackup runs backUpIfChanged, which compares the collection's signature with
 * the one recorded for the newest backup and calls makeBackup when they differ. makeBackup opens
 * its own SQLite connection on the sequential-read VFS, has writeBackup copy it, closes it and
 * then prunes. When the collection is known to be damaged, the newest sound backup survives
 * pruning.
 */
#include "BackupMaker.h"

#include "BackupNames.h"
#include "BackupWriter.h"
#include "CollectionSignature.h"
#include "DamageCheck.h"
#include "InThread.h"
#include "ReadOnlyDatabase.h"
#include "SequentialVfs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {
constexpr int kBusyTimeoutMs = 3000;
}

BackupResult makeBackup(const BackupNames& names, int keepCount, const CopyProgress& progress,
                        KnownDamage damage) {
    sqlite3* source = nullptr;
    // Read-write so that the journal of a write cut short can be rolled back.
    const int rc = sqlite3_open_v2(QFile::encodeName(names.collectionPath()).constData(), &source,
                                   SQLITE_OPEN_READWRITE, sequentialReadVfs());
    // sqlite3_open_v2 can return a handle even when it fails, so its message is read before the
    // handle is closed.
    if (rc != SQLITE_OK) {
        BackupResult result;
        result.message =
            QCoreApplication::translate("Backup", "Could not back up the collection. %1")
                .arg(QString::fromUtf8(sqlite3_errmsg(source)));
        sqlite3_close_v2(source);
        return result;
    }
    // Waits up to 3 seconds for locks held by other connections before giving up.
    sqlite3_busy_timeout(source, kBusyTimeoutMs);
    BackupResult result = writeBackup(source, names, progress);
    sqlite3_close_v2(source);
    // A failed write skips pruning, so no old backup is removed without a new one in its place.
    if (!result.ok)
        return result;
    // A keepCount below 1 still keeps one backup (see backupsKept).
    PruneRule rule{keepCount, {}, {}};
    if (damage == KnownDamage::Damaged) {
        result.ofDamaged = true;
        result.soundBackupPath = newestSoundBackup(names);
        rule.alsoKeep = result.soundBackupPath;
    }
    result.message = pruneBackups(names, rule).message;
    return result;
}

BackupResult backUpIfChanged(const BackupNames& names, int keepCount, const CopyProgress& progress,
                             KnownDamage damage) {
    if (changedSinceNewestBackup(names))
        return makeBackup(names, keepCount, progress, damage);
    BackupResult result;
    result.ok = true;
    result.unchanged = true;
    // value(0) gives an empty path when the folder holds no backups.
    result.backupPath = findBackups(names).value(0).path;
    return result;
}

QFuture<BackupResult> startBackup(const BackupNames& names, int keepCount, KnownDamage damage) {
    return runInOwnThread<BackupResult>(
        [names, keepCount, damage](QPromise<BackupResult>& promise) {
            // The range is reset on every call from the total that writeBackup passes.
            const auto progress = [&promise](int copied, int total) {
                promise.setProgressRange(0, total);
                promise.setProgressValue(copied);
            };
            return backUpIfChanged(names, keepCount, progress, damage);
        });
}

bool changedSinceNewestBackup(const BackupNames& names) {
    const QList<BackupInfo> backups = findBackups(names);
    const auto record = BackupRecord::load(names.stateFile());
    // A missing record, or one that names a file other than the newest backup, counts as a change.
    if (backups.isEmpty() || !record ||
        record->backupName != QFileInfo(backups.first().path).fileName())
        return true;
    const ReadOnlyDatabase collection(names.collectionPath());
    const auto current =
        collection.handle() ? CollectionSignature::read(collection.handle(), names.collectionPath())
                            : std::nullopt;
    // An unreadable collection also counts as changed, so a backup is attempted.
    return !current || *current != record->signature;
}
