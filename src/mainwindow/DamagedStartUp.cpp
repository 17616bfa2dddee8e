/*
 * Works out the collection's backup names from its location and the application data folder, then
 * runs the damage check over them. Only a damaged file that has a backup passing the check leads
 * to a question, shown together with start-up's refusal. The outcome tells the caller which way it
 * went: no offer, a refusal, a restore, or a failed restore whose message has already been shown.
 */
#include "DamagedStartUp.h"

#include "BackupCommands.h"
#include "BackupPlace.h"
#include "CollectionLocation.h"
#include "DamageCheck.h"
#include "MsgBox.h"
#include "Restore.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {
// An empty type that exists only to give tr() the DamagedStartUp context.
struct DamagedStartUpText {
    Q_DECLARE_TR_FUNCTIONS(DamagedStartUp)
};
} // namespace

DamagedStartUpOutcome offerBackupOfDamaged(const CollectionLocation& location,
                                           const QString& refusal) {
    const BackupNames names =
        backupNamesFor(location, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const DamageCheckResult damage = checkCollection(names);
    // Without damage, or with no backup that passes, nothing is asked and the caller keeps
    // start-up's refusal.
    if (!damage.damaged || damage.newestGoodBackup.isEmpty())
        return DamagedStartUpOutcome::NotOffered;
    const QString question =
        DamagedStartUpText::tr("The collection file is damaged. Its newest backup that passes the "
                               "check was taken %1. The damaged file is kept as a backup.\n\n"
                               "Restore it?")
            .arg(backupTakenText(names, damage.newestGoodBackup));
    // Any answer but Yes counts as declined.
    if (MsgBox::show(refusal + QStringLiteral("\n\n") + question, MsgBox::programTitle,
                     MsgBoxButtons::YesNo) != MsgBoxAnswer::Yes)
        return DamagedStartUpOutcome::Declined;
    const RestoreResult restored = restoreBackup(names, damage.newestGoodBackup);
    if (restored.ok)
        return DamagedStartUpOutcome::Restored;
    // The failure message is shown here; the caller gets only Failed.
    MsgBox::show(restored.message);
    return DamagedStartUpOutcome::Failed;
}
