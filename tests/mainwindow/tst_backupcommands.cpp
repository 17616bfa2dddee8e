// Backups made by the window: at start-up in the background, File > Back Up
// Now, File > Restore from Backup, and the damaged collection found after
// start-up.
#include "BackupCommands.h"
#include "BackupList.h"
#include "BackupMaker.h"
#include "DamageCheck.h"
#include "DateValue.h"
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "RegionalText.h"
#include "RestoreDialog.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

using namespace WindowDriver;

namespace {
constexpr qint64 kPage = 4096;

bool overwritePages(const QString& path, qint64 first, qint64 end) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(first * kPage))
        return false;
    return file.write(QByteArray(int((end - first) * kPage), 'A')) == (end - first) * kPage;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the restore dialog showed: its rows (taken, DVDs, size), whether the
// list had the keyboard and its accessible name.
struct DialogSeen {
    QList<QStringList> rows;
    bool listFocused = false;
    QString listName;
};

// Answers the restore dialog once it is shown: records what it showed, moves
// down the list by the given number of rows with the arrow key and presses
// Enter.
void answerRestoreDialog(DialogSeen& seen, int rowsDown) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, &seen, rowsDown] {
        auto* dialog = qobject_cast<RestoreDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("lstBackups"));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            seen.rows << QStringList{item->text(0), item->text(1), item->text(2)};
        }
        seen.listFocused = dialog->focusWidget() == list;
        seen.listName = list->accessibleName();
        for (int i = 0; i < rowsDown; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    timer->start();
}
} // namespace

class BackupCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder = std::make_unique<ProgramFolder>(); }
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }

    void startUpBacksUpOnlyAChangedCollection();
    void startUpKeepsTheNumberOfBackupsSet();
    void startUpFailureGoesToTheStatusBar();
    void backUpNowWritesThePendingEditFirst();
    void closingWaitsForTheBackup();
    void restoreChosenBackup();
    void refusedRestoreChangesNothing();
    void damagedCollectionFoundAfterStartUp_data();
    void damagedCollectionFoundAfterStartUp();

private:
    frmMain& open() {
        m_window = WindowDriver::openWindow(m_folder->path());
        return *m_window;
    }
    // Opens the window as the program starts: with the check in the background.
    BackupCommands& start() {
        BackupCommands& commands = backupCommands(open());
        commands.checkAtStartUp();
        return commands;
    }
    void waitForStartUp(BackupCommands& commands) {
        QTRY_VERIFY_WITH_TIMEOUT(!commands.isBusy(), 30000);
    }
    QList<BackupInfo> backups() const { return listBackups(m_folder->databasePath()); }
    QAction* action(const char* name) { return control<QAction>(m_window.get(), name); }
    QString statusText() {
        auto* bar = m_window->findChild<QStatusBar*>();
        return bar ? bar->currentMessage() : QString();
    }
    // With its covers stored, a DVD is shown and closed again without a write.
    qint32 addDiscWithCovers(const QString& strTitle) {
        return m_folder->addDisc(strTitle, {{"binFrontImage", m_folder->frontCover()},
                                            {"binBackImage", m_folder->backCover()}});
    }
    // A DVD with a cover of many pages, stored last so that its overflow
    // pages lie at the end of the file, where nothing read at start-up is.
    void addDiscWithLargeCover() {
        const qint32 lngID = m_folder->addDisc("Zulu");
        m_folder->exec(
            QStringLiteral("UPDATE Discs SET binFrontImage=randomblob(300000) WHERE lngID=%1")
                .arg(lngID));
    }
    void damageCollection() {
        const qint64 pages = QFileInfo(m_folder->databasePath()).size() / kPage;
        QVERIFY(overwritePages(m_folder->databasePath(), pages - 40, pages - 10));
    }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<frmMain> m_window;
};

void BackupCommandsTest::startUpBacksUpOnlyAChangedCollection() {
    m_folder->addDisc("Alien", {{"lngGenre", 1}});
    Prompts prompts;
    BackupCommands& first = start();
    // The window is usable while the check and the backup run (showing a
    // DVD would write to it, so the tree is grouped instead).
    QVERIFY(first.isBusy());
    QVERIFY(!action("mnuBackUpNow")->isEnabled());
    auto* byGenre = control<QRadioButton>(m_window.get(), "optGenreSort");
    click(byGenre, QPoint(8, byGenre->height() / 2));
    QVERIFY(nodeTexts(m_window->controls().treDiscs).contains(QStringLiteral("Action (1)")));
    waitForStartUp(first);
    QVERIFY(action("mnuBackUpNow")->isEnabled());
    QCOMPARE(backups().size(), 1);
    QCOMPARE(backups().first().discCount, 1);
    QCOMPARE(statusText(), QString());

    m_window.reset();
    waitForStartUp(start());
    QCOMPARE(backups().size(), 1);

    m_window.reset();
    m_folder->addDisc("Brazil");
    waitForStartUp(start());
    QCOMPARE(backups().size(), 2);
    QCOMPARE(backups().first().discCount, 2);
    QCOMPARE(prompts.messages.size(), 0);
}

void BackupCommandsTest::startUpKeepsTheNumberOfBackupsSet() {
    QSettings(QStringLiteral("Reelbox"), QStringLiteral("Reelbox"))
        .setValue(QStringLiteral("backups/keep"), 3);
    for (int i = 0; i < 4; ++i)
        QVERIFY(makeBackup(m_folder->databasePath()).ok);
    const QString oldest = backups().last().path;
    m_folder->addDisc("Alien");
    waitForStartUp(start());
    const QList<BackupInfo> kept = backups();
    QCOMPARE(kept.size(), 3);
    QCOMPARE(kept.first().discCount, 1);
    QCOMPARE(kept.at(1).discCount, 0);
    QVERIFY(!QFileInfo::exists(oldest));
}

// A file where the Backups folder should be: the backup fails, once, quietly.
void BackupCommandsTest::startUpFailureGoesToTheStatusBar() {
    QFile blocker(m_folder->filePath(QStringLiteral("Backups")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Prompts prompts;
    waitForStartUp(start());
    QVERIFY(!statusText().isEmpty());
    QCOMPARE(prompts.messages.size(), 0);
    QVERIFY(QFileInfo(blocker.fileName()).isFile());
}

void BackupCommandsTest::backUpNowWritesThePendingEditFirst() {
    const qint32 alien = m_folder->addDisc("Alien", {{"strStudio", "Fox"}});
    open();
    clickDisc(*m_window, alien);
    auto* studio = control<QLineEdit>(m_window.get(), "txtStudio");
    click(studio);
    typeInto(studio, "Brandywine");
    Prompts prompts;
    action("mnuBackUpNow")->trigger();
    QTRY_COMPARE(prompts.messages.size(), 1);
    QCOMPARE(backups().size(), 1);
    const QString backup = backups().first().path;
    QCOMPARE(prompts.messages.first().caption, QStringLiteral("Back Up Now"));
    QVERIFY2(prompts.messages.first().text.contains(QDir::toNativeSeparators(backup)),
             qPrintable(prompts.messages.first().text));
    QCOMPARE(m_folder->column(alien, "strStudio").toString(), QStringLiteral("Brandywine"));
    ProgramFolder copy;
    QVERIFY(QFile::remove(copy.databasePath()) && QFile::copy(backup, copy.databasePath()));
    QCOMPARE(copy.column(alien, "strStudio").toString(), QStringLiteral("Brandywine"));
}

void BackupCommandsTest::closingWaitsForTheBackup() {
    addDiscWithLargeCover();
    open();
    action("mnuBackUpNow")->trigger();
    m_window.reset();
    const QDir folder(m_folder->filePath(QStringLiteral("Backups")));
    QCOMPARE(backups().size(), 1);
    QCOMPARE(backups().first().discCount, 1);
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(files.size() == 2 && files.contains(QFileInfo(backups().first().path).fileName()),
             qPrintable(files.join(u',')));
}

void BackupCommandsTest::restoreChosenBackup() {
    const qint32 alien = m_folder->addDisc("Alien");
    QVERIFY(makeBackup(m_folder->databasePath()).ok);
    m_folder->addDisc("Brazil");
    QVERIFY(makeBackup(m_folder->databasePath()).ok);
    const qint32 heat = m_folder->addDisc("Heat");
    const QList<BackupInfo> before = backups();
    open();
    clickDisc(*m_window, heat);
    Prompts prompts;
    prompts.answer(MsgBoxAnswer::Yes);
    DialogSeen seen;
    answerRestoreDialog(seen, 1);
    action("mnuRestoreFromBackup")->trigger();

    QVERIFY(seen.listFocused);
    QCOMPARE(seen.listName, QStringLiteral("Backups"));
    const QList<QStringList>& rows = seen.rows;
    QCOMPARE(rows.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(rows[i][0], dateText(dateValueFromDateTime(before[i].taken)));
        QCOMPARE(rows[i][2], QLocale::system().formattedDataSize(before[i].size));
    }
    QCOMPARE(rows[0][1], QStringLiteral("2"));
    QCOMPARE(rows[1][1], QStringLiteral("1"));
    QCOMPARE(prompts.messages.size(), 2);
    QCOMPARE(prompts.messages[0].buttons, MsgBoxButtons::YesNo);
    QVERIFY(prompts.messages[1].text.startsWith(QStringLiteral("The backup was restored.")));

    QCOMPARE(m_folder->fileBytes(), bytesOf(before[1].path));
    QCOMPARE(nodeTexts(m_window->controls().treDiscs),
             (QStringList{"DVD Collection (1)", "Alien"}));
    QVERIFY(!m_window->global().currentDVD->isOpen());
    QCOMPARE(m_window->windowTitle(), frmMain::strCaption);
    const QList<BackupInfo> after = backups();
    QCOMPARE(after.size(), 3);
    QCOMPARE(after.first().discCount, 3);
    QVERIFY(prompts.messages[1].text.contains(QDir::toNativeSeparators(after.first().path)));
    clickDisc(*m_window, alien);
    QCOMPARE(m_window->global().currentDVD->lngID(), alien);
}

void BackupCommandsTest::refusedRestoreChangesNothing() {
    const qint32 alien = addDiscWithCovers("Alien");
    addDiscWithLargeCover();
    const BackupResult backup = makeBackup(m_folder->databasePath());
    QVERIFY(backup.ok);
    QVERIFY(overwritePages(backup.backupPath, 2, 4));
    open();
    clickDisc(*m_window, alien);
    const QByteArray collection = m_folder->fileBytes();
    Prompts prompts;
    prompts.answer(MsgBoxAnswer::Yes);
    DialogSeen seen;
    answerRestoreDialog(seen, 0);
    action("mnuRestoreFromBackup")->trigger();

    QCOMPARE(prompts.messages.size(), 2);
    QVERIFY2(prompts.messages[1].text.startsWith(QStringLiteral("The backup was not restored.")),
             qPrintable(prompts.messages[1].text));
    QCOMPARE(m_folder->fileBytes(), collection);
    QCOMPARE(backups().size(), 1);
    QCOMPARE(m_window->global().currentDVD->lngID(), alien);
    QCOMPARE(m_window->windowTitle(), frmMain::strCaption + QStringLiteral(" : Alien"));
}

void BackupCommandsTest::damagedCollectionFoundAfterStartUp_data() {
    QTest::addColumn<bool>("restore");
    QTest::newRow("Yes restores the newest good backup") << true;
    QTest::newRow("No leaves the file as it is") << false;
}

void BackupCommandsTest::damagedCollectionFoundAfterStartUp() {
    QFETCH(bool, restore);
    m_folder->addDisc("Alien");
    addDiscWithLargeCover();
    const BackupResult good = makeBackup(m_folder->databasePath());
    QVERIFY(good.ok);
    m_folder->addDisc("Brazil");
    const BackupResult newer = makeBackup(m_folder->databasePath());
    QVERIFY(newer.ok);
    QVERIFY(overwritePages(newer.backupPath, 2, 4));
    damageCollection();
    const QByteArray damaged = m_folder->fileBytes();
    QVERIFY(checkCollection(m_folder->databasePath()).damaged);

    Prompts prompts;
    prompts.answer(restore ? MsgBoxAnswer::Yes : MsgBoxAnswer::No);
    waitForStartUp(start());
    QTRY_VERIFY(!prompts.messages.isEmpty());
    QCOMPARE(prompts.messages.first().caption, QStringLiteral("Damaged Collection"));
    QCOMPARE(prompts.messages.first().buttons, MsgBoxButtons::YesNo);
    QVERIFY(prompts.messages.first().text.endsWith(QStringLiteral("Restore it?")));
    if (!restore) {
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(m_folder->fileBytes(), damaged);
        QCOMPARE(backups().size(), 2);
        return;
    }
    QCOMPARE(prompts.messages.size(), 2);
    QCOMPARE(m_folder->fileBytes(), bytesOf(good.backupPath));
    QVERIFY(!checkCollection(m_folder->databasePath()).damaged);
    QCOMPARE(nodeTexts(m_window->controls().treDiscs),
             (QStringList{"DVD Collection (2)", "Alien", "Zulu"}));
    const QList<BackupInfo> after = backups();
    QCOMPARE(after.size(), 3);
    QCOMPARE(bytesOf(after.first().path), damaged);
}

REELBOX_TEST_MAIN(BackupCommandsTest)
#include "tst_backupcommands.moc"
