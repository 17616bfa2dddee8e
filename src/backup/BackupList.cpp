/*
 * Lists a collection's backups and prunes them. findBackups takes the files in the folder whose
 * names parse as backups and sorts them newest first; listBackups adds the disc count read from
 * each file. pruneBackups hands the times to backupsKept, deletes what it does not keep and
 * gathers failures into one message.
 */
#include "BackupList.h"

#include "BackupHistory.h"
#include "BackupNames.h"
#include "PartialFile.h"
#include "ReadOnlyDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

namespace {
qint64 discCount(const QString& path) {
    ReadOnlyDatabase db(path);
    const auto rows = db.firstColumn("SELECT count(*) FROM Discs");
    // Gives -1 when the query fails or does not return exactly one row, so an unreadable backup is
    // still listed.
    return rows && rows->size() == 1 ? rows->first().toLongLong() : -1;
}
} // namespace

QList<BackupInfo> findBackups(const BackupNames& names) {
    struct Found {
        BackupNames::Stamp stamp;
        BackupInfo info;
    };
    QList<Found> found;
    const QDir folder(names.folder());
    const QFileInfoList files = folder.entryInfoList(QDir::Files);
    for (const QFileInfo& file : files) {
        if (const auto stamp = names.parse(file.fileName()))
            found.append({*stamp, {file.absoluteFilePath(), stamp->taken, -1, file.size()}});
    }
    // Two backups of the same second are ordered by sequence, the higher one first.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.stamp.taken != b.stamp.taken)
            return a.stamp.taken > b.stamp.taken;
        return a.stamp.sequence > b.stamp.sequence;
    });
    QList<BackupInfo> backups;
    for (const Found& each : found)
        backups.append(each.info);
    return backups;
}

QList<BackupInfo> listBackups(const BackupNames& names) {
    QList<BackupInfo> backups = findBackups(names);
    for (BackupInfo& backup : backups)
        backup.discCount = discCount(backup.path);
    return backups;
}

PruneResult pruneBackups(const BackupNames& names, const PruneRule& rule) {
    // Leftover temporary files of unfinished backups are removed before the complete ones are
    // weighed.
    PartialFile::removeStale(names.folder(), names.partialPrefix());
    PruneResult result;
    QStringList failed;
    const QList<BackupInfo> backups = findBackups(names);
    QList<QDateTime> taken;
    for (const BackupInfo& backup : backups)
        taken.append(backup.taken);
    const QList<bool> kept = backupsKept(
        taken, rule.newest, rule.now.isValid() ? rule.now : QDateTime::currentDateTime());
    for (qsizetype i = 0; i < backups.size(); ++i) {
        // alsoKeep is compared by exact path, so it must match the absolute path that findBackups
        // gives.
        if (kept.at(i) || backups.at(i).path == rule.alsoKeep)
            continue;
        // A failed removal does not stop the others; its path is reported with native separators.
        if (QFile::remove(backups.at(i).path))
            ++result.removed;
        else
            failed.append(QDir::toNativeSeparators(backups.at(i).path));
    }
    if (!failed.isEmpty())
        result.message =
            QCoreApplication::translate("Backup", "Could not remove the old backups %1.")
                .arg(failed.join(QStringLiteral(", ")));
    return result;
}

void removeUnfinishedCopies(const BackupNames& names) {
    PartialFile::removeStale(names.folder(), names.partialPrefix());
    PartialFile::removeStale(names.restoreFolder(), names.restorePrefix());
}
