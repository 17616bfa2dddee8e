#include "DamageCheck.h"

#include "BackupList.h"
#include "BackupNames.h"
#include "InThread.h"
#include "ReadOnlyDatabase.h"

#include <QCoreApplication>

namespace {
QString newestGoodBackup(const QString& collectionPath) {
    const QList<BackupInfo> backups = findBackups(BackupNames(collectionPath));
    for (const BackupInfo& backup : backups) {
        if (checkDatabase(backup.path, CheckDepth::Full).passed)
            return backup.path;
    }
    return QString();
}
} // namespace

DamageCheckResult checkCollection(const QString& collectionPath) {
    DamageCheckResult result;
    const CheckOutcome check = checkDatabase(collectionPath, CheckDepth::Quick);
    result.checked = check.ran;
    result.damaged = check.ran && !check.passed;
    if (!check.ran)
        result.message =
            QCoreApplication::translate("Backup", "The collection could not be checked: %1")
                .arg(check.details);
    else if (result.damaged)
        result.message = QCoreApplication::translate("Backup", "The collection is damaged:\n%1")
                             .arg(check.details);
    if (result.damaged)
        result.newestGoodBackup = newestGoodBackup(collectionPath);
    return result;
}

QFuture<DamageCheckResult> startDamageCheck(const QString& collectionPath) {
    return runInOwnThread<DamageCheckResult>(
        [collectionPath](QPromise<DamageCheckResult>&) { return checkCollection(collectionPath); });
}
