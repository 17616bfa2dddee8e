#include "BackupWriter.h"

#include "BackupNames.h"
#include "CollectionSignature.h"
#include "PartialFile.h"
#include "ReadOnlyDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace {
BackupResult failure(const QString& reason) {
    BackupResult result;
    result.message =
        QCoreApplication::translate("Backup", "Could not back up the collection. %1").arg(reason);
    return result;
}

// Read while the source holds a read lock, so that no write is half way. The
// source is the backup's own handle, not a Connection: the lock is taken on
// it directly.
std::optional<CollectionSignature> readSignature(sqlite3* source, const QString& path,
                                                 QString* error) {
    const bool ownTransaction = sqlite3_get_autocommit(source) != 0;
    if (ownTransaction && sqlite3_exec(source, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr,
                                       nullptr, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(source));
        sqlite3_exec(source, "ROLLBACK", nullptr, nullptr, nullptr);
        return std::nullopt;
    }
    const auto signature = CollectionSignature::read(source, path);
    if (ownTransaction)
        sqlite3_exec(source, "COMMIT", nullptr, nullptr, nullptr);
    return signature;
}

// The copy must open as a database of all the pages copied, with its schema
// and its DVDs readable. The pages themselves are the source's, copied as
// they are; the full check runs before a backup is restored.
std::optional<QString> checkCopy(const QString& path, int pageCount) {
    ReadOnlyDatabase copy(path);
    const auto pages = copy.firstColumn("PRAGMA page_count");
    if (!pages)
        return copy.errorString();
    if (pages->value(0).toInt() != pageCount)
        return QCoreApplication::translate("Backup", "The copy is incomplete.");
    if (!copy.firstColumn("SELECT count(*) FROM sqlite_master") ||
        !copy.firstColumn("SELECT count(*) FROM Discs"))
        return copy.errorString();
    return std::nullopt;
}
} // namespace

BackupResult writeBackup(sqlite3* source, const BackupNames& names, const CopyProgress& progress) {
    if (!QDir().mkpath(names.folder()))
        return failure(QCoreApplication::translate("Backup", "Could not create the folder '%1'.")
                           .arg(QDir::toNativeSeparators(names.folder())));
    const QDateTime taken = QDateTime::currentDateTime();
    QString error;
    const auto signature = readSignature(source, names.collectionPath(), &error);
    if (!signature)
        return failure(error.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(source)) : error);
    PartialFile partial;
    if (!partial.create(names.folder(), names.partialPrefix()))
        return failure(partial.errorString());
    const CopyOutcome copy = copyOnline(source, partial.path(), progress);
    if (!copy.ok)
        return failure(copy.message);
    if (!partial.sync())
        return failure(partial.errorString());
    if (const auto fault = checkCopy(partial.path(), copy.pageCount))
        return failure(*fault);
    return publishBackup(partial, names, taken, *signature);
}

BackupResult publishBackup(PartialFile& partial, const BackupNames& names, const QDateTime& taken,
                           const CollectionSignature& signature) {
    const QString path = partial.commitAsNew(
        [&](int sequence) { return names.folder() + u'/' + names.fileName(taken, sequence); });
    if (path.isEmpty())
        return failure(partial.errorString());
    syncFolder(names.folder());
    BackupRecord{QFileInfo(path).fileName(), signature}.save(names.stateFile());
    BackupResult result;
    result.ok = true;
    result.backupPath = path;
    return result;
}
