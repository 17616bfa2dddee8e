/*
 * Runs the quick check on the collection and, only when that finds damage, runs the slower full
 * check on backups until one passes. startDamageCheck moves all of this off the caller's thread.
 */
#include "DamageCheck.h"

#include "BackupList.h"
#include "BackupNames.h"
#include "InThread.h"
#include "ReadOnlyDatabase.h"

#include <QCoreApplication>

QString newestSoundBackup(const BackupNames& names) {
    const QList<BackupInfo> backups = findBackups(names);
    // The first backup in findBackups' order that passes is returned, so that order decides which
    // backup is offered.
    for (const BackupInfo& backup : backups) {
        if (checkDatabase(backup.path, CheckDepth::Full).passed)
            return backup.path;
    }
    return QString();
}

DamageCheckResult checkCollection(const BackupNames& names) {
    DamageCheckResult result;
    const CheckOutcome check = checkDatabase(names.collectionPath(), CheckDepth::Quick);
    result.checked = check.ran;
    // A check that could not run counts as not damaged, and the message then says why.
    result.damaged = check.ran && !check.passed;
    if (!check.ran)
        result.message =
            QCoreApplication::translate("Backup", "The collection could not be checked: %1")
                .arg(check.details);
    else if (result.damaged)
        result.message = QCoreApplication::translate("Backup", "The collection is damaged:\n%1")
                             .arg(check.details);
    if (result.damaged)
        result.newestGoodBackup = newestSoundBackup(names);
    return result;
}

QFuture<DamageCheckResult> startDamageCheck(const BackupNames& names) {
    return runInOwnThread<DamageCheckResult>(
        [names](QPromise<DamageCheckResult>&) { return checkCollection(names); });
}
