/*
 * Puts a backup in place of the collection file. The backup must first pass a full integrity
 * check. Unless the collection file is missing, the collection is then locked and copied as it is
 * into a new backup, before the backup is copied beside the collection's real file and swapped in.
 * Every refusal goes through refused, which puts the reason after one common sentence.
 * startRestore runs the same steps on a thread of its own.
 */
#include "Restore.h"

#include "BackupNames.h"
#include "BackupWriter.h"
#include "CollectionLock.h"
#include "CollectionSignature.h"
#include "EngineFile.h"
#include "InThread.h"
#include "PartialFile.h"
#include "ReadOnlyDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// Only the message is set; the result's other fields keep their defaults.
RestoreResult refused(const QString& reason) {
    RestoreResult result;
    result.message =
        QCoreApplication::translate("Backup", "The backup was not restored. %1").arg(reason);
    return result;
}

// The collection as it is, copied byte for byte while it is locked, so that
// even a damaged collection is kept.
BackupResult keepCurrent(const BackupNames& names, sqlite3* collection) {
    BackupResult result;
    const auto signature = CollectionSignature::read(collection, names.collectionPath());
    PartialFile kept;
    // Each step runs only if the one before it succeeded, so a missing signature fails before any
    // folder or file is made. The partial file's own error, when it has one, is preferred to the
    // generic message.
    if (!signature || !QDir().mkpath(names.folder()) ||
        !kept.create(names.folder(), names.partialPrefix()) || !copyEngineFile(collection, kept) ||
        !kept.sync()) {
        result.message =
            kept.errorString().isEmpty()
                ? QCoreApplication::translate("Backup", "Could not read the collection.")
                : kept.errorString();
        return result;
    }
    // The copy is published with the current time and the signature read before copying began.
    return publishBackup(kept, names, QDateTime::currentDateTime(), *signature);
}

bool copyInto(PartialFile& copy, const QString& backupPath, const BackupNames& names) {
    const QFileInfo collection(names.linkTarget());
    // Leftovers with the restore prefix from an earlier attempt are cleared first. The new partial
    // file is then made in the same folder.
    PartialFile::removeStale(names.restoreFolder(), names.restorePrefix());
    // The copy takes the permissions of the file the link leads to. With no collection file, the
    // new file keeps whatever permissions it was created with.
    return copy.create(names.restoreFolder(), names.restorePrefix()) &&
           copy.appendFile(backupPath) && copy.sync() &&
           (!collection.exists() || QFile::setPermissions(copy.path(), collection.permissions()));
}

// Only called with the collection locked or missing: a journal still there
// then belongs to no write under way, and would damage the restored file.
bool removeStaleJournal(const QString& collectionPath) {
    const QString journal = collectionPath + QStringLiteral("-journal");
    return !QFileInfo::exists(journal) || QFile::remove(journal);
}

// The copy replaces the file a symbolic link leads to, never the link.
RestoreResult putInPlace(const BackupNames& names, const QString& backupPath) {
    const QString collectionPath = names.linkTarget();
    PartialFile copy;
    if (!copyInto(copy, backupPath, names))
        return refused(copy.errorString());
    // The journal is removed only after the copy is complete and synced, so a failed copy leaves
    // the journal where it was.
    if (!removeStaleJournal(collectionPath))
        return refused(QCoreApplication::translate("Backup", "Could not remove the old journal."));
    if (!copy.commitReplacing(collectionPath))
        return refused(copy.errorString());
    // The folder holding the replaced file is synced after the swap, as the last step before
    // success is reported.
    syncFolder(QFileInfo(collectionPath).absolutePath());
    RestoreResult result;
    result.ok = true;
    return result;
}
} // namespace

RestoreResult restoreBackup(const BackupNames& names, const QString& backupPath) {
    // A failed check refuses before any lock or copy, so the collection is not touched.
    const CheckOutcome check = checkDatabase(backupPath, CheckDepth::Full);
    if (!check.passed)
        return refused(QCoreApplication::translate("Backup", "'%1' is damaged or unreadable.\n%2")
                           .arg(QDir::toNativeSeparators(backupPath), check.details));
    // With no collection file there is nothing to lock or keep, and the backup goes straight into
    // place.
    if (!QFileInfo::exists(names.collectionPath()))
        return putInPlace(names, backupPath);
    // The lock object lives until the function returns, through both keeping the current file and
    // replacing it.
    const CollectionLock lock(names.collectionPath());
    if (lock.state() == CollectionLock::State::Failed || !lock.handle())
        return refused(QCoreApplication::translate(
                           "Backup", "The collection is in use by another program (%1).")
                           .arg(lock.errorString()));
    const BackupResult kept = keepCurrent(names, lock.handle());
    if (!kept.ok)
        return refused(kept.message);
    RestoreResult result = putInPlace(names, backupPath);
    // keptBackupPath is reported only when the replacement succeeded.
    if (result.ok)
        result.keptBackupPath = kept.backupPath;
    return result;
}

QFuture<RestoreResult> startRestore(const BackupNames& names, const QString& backupPath) {
    // names and backupPath are captured by value, so the thread does not depend on the caller's
    // objects.
    return runInOwnThread<RestoreResult>(
        [names, backupPath](QPromise<RestoreResult>&) { return restoreBackup(names, backupPath); });
}
