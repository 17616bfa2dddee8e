// File > Restore from Backup, and the restore offered when the check at
// start-up finds the collection damaged.
#include "BackupCommands.h"

#include "BackupList.h"
#include "BackupNames.h"
#include "DateValue.h"
#include "FocusValidator.h"
#include "MsgBox.h"
#include "RegionalText.h"
#include "Restore.h"
#include "RestoreDialog.h"
#include "MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// Shows the wait cursor for as long as the object lives and restores it when the scope ends, on an
// exception too; copying is forbidden so one override is never restored twice.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QString restoreCaption() {
    return BackupCommands::tr("Restore from Backup");
}

// When the restore kept no copy of the collection as it was, the message names no path.
QString restoredText(const RestoreResult& result) {
    if (result.keptBackupPath.isEmpty())
        return BackupCommands::tr("The backup was restored.");
    return BackupCommands::tr("The backup was restored. The collection as it was is kept as the "
                              "backup\n%1")
        .arg(QDir::toNativeSeparators(result.keptBackupPath));
}
} // namespace

QString backupTakenText(const BackupNames& names, const QString& backupPath) {
    // A file whose name the backup naming does not parse gives no stamp, and its native path is
    // shown instead of a date.
    const auto stamp = names.parse(QFileInfo(backupPath).fileName());
    return stamp ? dateText(dateValueFromDateTime(stamp->taken))
                 : QDir::toNativeSeparators(backupPath);
}

QString BackupCommands::takenText(const QString& backupPath) const {
    return backupTakenText(backupNames(), backupPath);
}

void BackupCommands::chooseAndRestore() {
    // An edit the focused field refuses stops the command before any backup is listed.
    if (isBusy() || !m_window.focusValidator().validateFocusedEditor())
        return;
    QList<BackupInfo> backups;
    {
        // The wait cursor covers only the listing and is gone before any message or dialog
        // appears.
        const WaitCursor busy;
        backups = listBackups(backupNames());
    }
    if (backups.isEmpty()) {
        MsgBox::show(tr("The collection has no backups yet."), restoreCaption());
        return;
    }
    const QString chosen = RestoreDialog::choose(backups, &m_window);
    if (chosen.isEmpty())
        return;
    // Only Yes goes on; any other answer leaves the collection as it is.
    if (MsgBox::show(tr("Restore the backup taken %1? The collection as it is now is kept as a "
                        "backup.")
                         .arg(takenText(chosen)),
                     restoreCaption(), MsgBoxButtons::YesNo) != MsgBoxAnswer::Yes)
        return;
    restore(chosen);
}

// The window lets go of the file while the backup takes its place, and opens
// it anew afterwards: with nothing open when the backup came in, with the
// DVD it showed when the file was left as it was.
void BackupCommands::restore(const QString& backupPath) {
    Session& global = m_window.global();
    // The id of the DVD being edited, or 0 when none is open.
    const qint32 shown = global.editMode == EditMode::Editing && global.currentDisc->isOpen()
                             ? global.currentDisc->id()
                             : 0;
    RestoreResult result;
    {
        const WaitCursor busy;
        // The window lets go of the file before restoreBackup replaces it, and reopens it in the
        // same block even when the restore failed, so the window always has a connection again.
        m_window.closeCollection();
        result = restoreBackup(backupNames(), backupPath);
        m_window.reopenCollection();
    }
    // A successful restore clears the damage mark, so knownDamage stops reporting the collection
    // as damaged.
    if (result.ok)
        m_damagedCollection.clear();
    if (!result.ok) {
        // Only after a failure, with the file unchanged, is the earlier DVD opened again and its
        // title put back in the caption.
        m_window.reopenDisc(shown);
        if (shown > 0 && global.currentDisc->isOpen())
            m_window.setWindowTitle(MainWindow::caption() + QStringLiteral(" : ") +
                                    global.currentDisc->title());
        MsgBox::show(result.message, restoreCaption());
        return;
    }
    MsgBox::show(restoredText(result), restoreCaption());
}

void BackupCommands::offerNewestGoodBackup(const DamageCheckResult& damage) {
    const QString caption = tr("Damaged Collection");
    if (damage.newestGoodBackup.isEmpty()) {
        MsgBox::show(damage.message + QStringLiteral("\n\n") +
                         tr("None of its backups passes the check."),
                     caption);
        return;
    }
    const QString question =
        tr("The newest backup that passes the check was taken %1. The damaged file is kept as a "
           "backup.\n\nRestore it?")
            .arg(takenText(damage.newestGoodBackup));
    if (MsgBox::show(damage.message + QStringLiteral("\n\n") + question, caption,
                     MsgBoxButtons::YesNo) != MsgBoxAnswer::Yes)
        return;
    // The focused field is checked only after the user agrees, and a refused edit cancels the
    // restore.
    if (m_window.focusValidator().validateFocusedEditor())
        restore(damage.newestGoodBackup);
}
