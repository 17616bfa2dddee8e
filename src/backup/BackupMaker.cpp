#include "BackupMaker.h"

#include "BackupNames.h"
#include "BackupWriter.h"
#include "CollectionSignature.h"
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

BackupResult makeBackup(const QString& collectionPath, int keepCount,
                        const CopyProgress& progress) {
    const BackupNames names(collectionPath);
    sqlite3* source = nullptr;
    // Read-write so that the journal of a write cut short can be rolled back.
    const int rc = sqlite3_open_v2(QFile::encodeName(names.collectionPath()).constData(), &source,
                                   SQLITE_OPEN_READWRITE, sequentialReadVfs());
    if (rc != SQLITE_OK) {
        BackupResult result;
        result.message =
            QCoreApplication::translate("Backup", "Could not back up the collection. %1")
                .arg(QString::fromUtf8(sqlite3_errmsg(source)));
        sqlite3_close_v2(source);
        return result;
    }
    sqlite3_busy_timeout(source, kBusyTimeoutMs);
    BackupResult result = writeBackup(source, names, progress);
    sqlite3_close_v2(source);
    if (result.ok)
        result.message = pruneBackups(collectionPath, keepCount).message;
    return result;
}

QFuture<BackupResult> startBackup(const QString& collectionPath, int keepCount) {
    return runInOwnThread<BackupResult>(
        [collectionPath, keepCount](QPromise<BackupResult>& promise) {
            return makeBackup(collectionPath, keepCount, [&promise](int copied, int total) {
                promise.setProgressRange(0, total);
                promise.setProgressValue(copied);
            });
        });
}

bool changedSinceNewestBackup(const QString& collectionPath) {
    const BackupNames names(collectionPath);
    const QList<BackupInfo> backups = findBackups(names);
    const auto record = BackupRecord::load(names.stateFile());
    if (backups.isEmpty() || !record ||
        record->backupName != QFileInfo(backups.first().path).fileName())
        return true;
    const ReadOnlyDatabase collection(names.collectionPath());
    const auto current =
        collection.handle() ? CollectionSignature::read(collection.handle(), names.collectionPath())
                            : std::nullopt;
    return !current || *current != record->signature;
}
