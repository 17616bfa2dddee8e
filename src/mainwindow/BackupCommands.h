#pragma once

#include "BackupMaker.h"
#include "BackupNames.h"
#include "BackupResults.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <optional>

class QAction;
class MainWindow;

// What the check at start-up found, and the backup it made when one was due.
struct StartUpCare {
    DamageCheckResult damage;
    std::optional<BackupResult> backup;
};

// The window's backups: File > Back Up Now and Restore from Backup, and the
// check at start-up that looks for damage and backs up a changed collection,
// both in the background. One piece of background work runs at a time;
// closing the window waits for it.
class BackupCommands : public QObject {
    Q_OBJECT
public:
    explicit BackupCommands(MainWindow& window);
    ~BackupCommands() override;

    // Starts the check at start-up; the window stays usable meanwhile.
    void checkAtStartUp();
    // Starts that check once start-up is over, so that it does not compete
    // with the window's first showing for the processor.
    void checkOnceStartedUp();
    bool isBusy() const;

private:
    void backUpNow();
    void backUpNowFinished();
    QString backUpNowText(const BackupResult& result) const;
    QString damagedBackupText(const BackupResult& result) const;
    QString takenText(const QString& backupPath) const;
    void showProgress(int copied);
    void chooseAndRestore();
    void restore(const QString& backupPath);
    void startUpFinished();
    void offerNewestGoodBackup(const DamageCheckResult& damage);
    void reopenReplacedCollection();
    void reportInStatusBar(const QString& text);
    void setBusy(bool busy);
    QString collectionPath() const;
    BackupNames backupNames() const;
    KnownDamage knownDamage() const;

    MainWindow& m_window;
    QAction* m_backUpNow = nullptr;
    QAction* m_restore = nullptr;
    QFutureWatcher<BackupResult> m_backup;
    QFutureWatcher<StartUpCare> m_startUp;
    QTimer m_startUpDelay;
    bool m_busy = false;
    QString m_damagedCollection; // found damaged at start-up and left so by the user
};

// The window's backup commands; the check at start-up is started by the program.
BackupCommands& backupCommands(MainWindow& window);

// When the backup was taken, as its name tells, in the regional form; its
// path when the name tells nothing.
QString backupTakenText(const BackupNames& names, const QString& backupPath);
