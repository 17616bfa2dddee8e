// File > Back Up Now, and the backup and damage check made at start-up.
#include "BackupCommands.h"

#include "BackupMaker.h"
#include "BackupSettings.h"
#include "DamageCheck.h"
#include "FocusValidator.h"
#include "Guarded.h"
#include "InThread.h"
#include "MsgBox.h"
#include "frmMain.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QStatusBar>

void frmMain::buildBackupCommands() {
    new BackupCommands(*this);
}

BackupCommands& backupCommands(frmMain& window) {
    return *window.findChild<BackupCommands*>(QString(), Qt::FindDirectChildrenOnly);
}

BackupCommands::BackupCommands(frmMain& window) : QObject(&window), m_window(window) {
    QMenu* file = window.controls().mnuFile->menu();
    file->addSeparator();
    m_backUpNow = file->addAction(tr("&Back Up Now"));
    m_backUpNow->setObjectName(QStringLiteral("mnuBackUpNow"));
    m_restore = file->addAction(tr("&Restore from Backup..."));
    m_restore->setObjectName(QStringLiteral("mnuRestoreFromBackup"));
    connect(m_backUpNow, &QAction::triggered, this, guarded(this, &BackupCommands::backUpNow));
    connect(m_restore, &QAction::triggered, this, guarded(this, &BackupCommands::chooseAndRestore));
    connect(&m_backup, &QFutureWatcherBase::finished, this,
            guarded(this, &BackupCommands::backUpNowFinished));
    connect(&m_backup, &QFutureWatcherBase::progressValueChanged, this,
            guarded(this, &BackupCommands::showProgress));
    connect(&m_startUp, &QFutureWatcherBase::finished, this,
            guarded(this, &BackupCommands::startUpFinished));
}

// A backup being written is finished rather than left behind: the program
// would otherwise end its thread half way.
BackupCommands::~BackupCommands() {
    m_backup.waitForFinished();
    m_startUp.waitForFinished();
}

bool BackupCommands::isBusy() const {
    return m_busy;
}

void BackupCommands::setBusy(bool busy) {
    m_busy = busy;
    m_backUpNow->setEnabled(!busy);
    m_restore->setEnabled(!busy);
}

QString BackupCommands::collectionPath() const {
    return m_window.global().location.databaseFile;
}

void BackupCommands::reportInStatusBar(const QString& text) {
    m_window.statusBar()->showMessage(text);
}

void BackupCommands::checkAtStartUp() {
    if (isBusy())
        return;
    setBusy(true);
    const QString path = collectionPath();
    const int keptCount = BackupSettings::keptBackups();
    // A damaged collection is not backed up: its copy could push the last
    // sound backup out of those kept.
    m_startUp.setFuture(runInOwnThread<StartUpCare>([path, keptCount](QPromise<StartUpCare>&) {
        StartUpCare care;
        care.damage = checkCollection(path);
        if (!care.damage.damaged && changedSinceNewestBackup(path))
            care.backup = makeBackup(path, keptCount);
        return care;
    }));
}

void BackupCommands::startUpFinished() {
    setBusy(false);
    const StartUpCare care = m_startUp.result();
    if (care.damage.damaged) {
        offerNewestGoodBackup(care.damage);
        return;
    }
    QStringList problems;
    if (!care.damage.checked)
        problems << care.damage.message;
    if (care.backup && !care.backup->message.isEmpty())
        problems << care.backup->message;
    if (!problems.isEmpty())
        reportInStatusBar(problems.join(u' '));
}

void BackupCommands::backUpNow() {
    if (isBusy() || !m_window.focusValidator().validateFocusedEditor())
        return;
    setBusy(true);
    reportInStatusBar(tr("Backing up the collection..."));
    m_backup.setFuture(startBackup(collectionPath(), BackupSettings::keptBackups()));
}

void BackupCommands::showProgress(int copied) {
    reportInStatusBar(
        tr("Backing up the collection: page %1 of %2").arg(copied).arg(m_backup.progressMaximum()));
}

void BackupCommands::backUpNowFinished() {
    setBusy(false);
    m_window.statusBar()->clearMessage();
    const BackupResult result = m_backup.result();
    QString text = result.message;
    if (result.ok) {
        text = tr("The collection was backed up to\n%1")
                   .arg(QDir::toNativeSeparators(result.backupPath)) +
               (result.message.isEmpty() ? QString() : QStringLiteral("\n\n") + result.message);
    }
    MsgBox::show(text, tr("Back Up Now"));
}
