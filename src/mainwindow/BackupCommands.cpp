// File > Back Up Now, and the backup and damage check made at start-up.
#include "BackupCommands.h"

#include "BackupList.h"
#include "BackupMaker.h"
#include "BackupPlace.h"
#include "BackupSettings.h"
#include "DamageCheck.h"
#include "FocusValidator.h"
#include "Guarded.h"
#include "InThread.h"
#include "MsgBox.h"
#include "WriteRefusals.h"
#include "MainWindow.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QStandardPaths>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

namespace {
// Long enough for the window's first showing, with a million DVDs, to be over.
constexpr int kStartUpCareDelayMs = 3000;
} // namespace

void MainWindow::buildBackupCommands() {
    new BackupCommands(*this);
}

BackupCommands& backupCommands(MainWindow& window) {
    return *window.findChild<BackupCommands*>(QString(), Qt::FindDirectChildrenOnly);
}

BackupCommands::BackupCommands(MainWindow& window) : QObject(&window), m_window(window) {
    QMenu* file = window.controls().fileMenuAction->menu();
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
    // Queued: the refused write's own handling is still on the stack.
    setReplacedCollectionHandler([this] {
        QTimer::singleShot(0, this, guarded(this, &BackupCommands::reopenReplacedCollection));
    });
}

// A backup being written is finished rather than left behind: the program
// would otherwise end its thread half way.
BackupCommands::~BackupCommands() {
    setReplacedCollectionHandler({});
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

BackupNames BackupCommands::backupNames() const {
    return backupNamesFor(m_window.global().location,
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

KnownDamage BackupCommands::knownDamage() const {
    return m_damagedCollection == collectionPath() ? KnownDamage::Damaged : KnownDamage::None;
}

// The file under the window was replaced by another program: its connection
// still reads the old one, now without a name, and can write nothing.
void BackupCommands::reopenReplacedCollection() {
    m_window.reopenCollection();
}

void BackupCommands::reportInStatusBar(const QString& text) {
    m_window.statusBar()->showMessage(text);
}

void BackupCommands::checkAtStartUp() {
    if (isBusy())
        return;
    setBusy(true);
    const BackupNames names = backupNames();
    const int keptCount = BackupSettings::keptBackups();
    // A damaged collection is not backed up: its copy could push the last
    // sound backup out of those kept.
    m_startUp.setFuture(runInOwnThread<StartUpCare>([names, keptCount](QPromise<StartUpCare>&) {
        // Reading the whole file takes a second with a million DVDs: it
        // yields the processor to anything the user does meanwhile.
        QThread::currentThread()->setPriority(QThread::IdlePriority);
        removeUnfinishedCopies(names);
        StartUpCare care;
        care.damage = checkCollection(names);
        if (!care.damage.damaged && changedSinceNewestBackup(names))
            care.backup = makeBackup(names, keptCount);
        return care;
    }));
}

void BackupCommands::checkOnceStartedUp() {
    m_startUpDelay.setSingleShot(true);
    connect(&m_startUpDelay, &QTimer::timeout, this, guarded(this, &BackupCommands::checkAtStartUp));
    m_startUpDelay.start(kStartUpCareDelayMs);
}

void BackupCommands::startUpFinished() {
    setBusy(false);
    const StartUpCare care = m_startUp.result();
    if (care.damage.damaged) {
        m_damagedCollection = collectionPath();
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
    m_backup.setFuture(startBackup(backupNames(), BackupSettings::keptBackups(), knownDamage()));
}

void BackupCommands::showProgress(int copied) {
    reportInStatusBar(
        tr("Backing up the collection: page %1 of %2").arg(copied).arg(m_backup.progressMaximum()));
}

void BackupCommands::backUpNowFinished() {
    setBusy(false);
    m_window.statusBar()->clearMessage();
    MsgBox::show(backUpNowText(m_backup.result()), tr("Back Up Now"));
}

QString BackupCommands::backUpNowText(const BackupResult& result) const {
    if (!result.ok)
        return result.message;
    if (result.unchanged)
        return tr("The collection has not changed since the backup of %1.")
            .arg(takenText(result.backupPath));
    QStringList parts{
        tr("The collection was backed up to\n%1").arg(QDir::toNativeSeparators(result.backupPath))};
    if (result.ofDamaged)
        parts << damagedBackupText(result);
    if (!result.message.isEmpty())
        parts << result.message;
    return parts.join(QStringLiteral("\n\n"));
}

QString BackupCommands::damagedBackupText(const BackupResult& result) const {
    const QString damaged = tr("The collection is damaged, and this backup holds the damage too.");
    if (result.soundBackupPath.isEmpty())
        return damaged + u' ' + tr("None of its backups passes the check.");
    return damaged + u' ' +
           tr("The newest backup that passes the check, taken %1, is kept.")
               .arg(takenText(result.soundBackupPath));
}
