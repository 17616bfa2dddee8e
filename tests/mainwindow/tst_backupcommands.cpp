// Backups made by the window: at start-up in the background, File > Back Up
// Now, File > Restore from Backup, and the damaged collection found after
// start-up.
#include "BackupCommands.h"
#include "BackupList.h"
#include "BackupMaker.h"
#include "BackupNames.h"
#include "BackupSettingsDialog.h"
#include "CollectionLocation.h"
#include "DamageCheck.h"
#include "DateValue.h"
#include "DiscTree.h"
#include "PartialFile.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "RegionalText.h"
#include "Restore.h"
#include "RestoreDialog.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

using namespace WindowDriver;

namespace {
// The page size, in bytes, that the damage helpers count in.
constexpr qint64 kPage = 4096;

// Fills the pages from first up to, but not including, end with 'A' bytes. For first 2 and end 4,
// that is bytes 8192 to 16383. Returns false if the file cannot be opened or sought, or if fewer
// bytes were written.
bool overwritePages(const QString& path, qint64 first, qint64 end) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(first * kPage))
        return false;
    return file.write(QByteArray(int((end - first) * kPage), 'A')) == (end - first) * kPage;
}

// Lists hidden files and folders as well, leaving out only "." and "..".
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
}

// Returns an empty array when the file cannot be opened.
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
    // Triggering the action runs the modal dialog and does not return until the dialog closes.
    // This timer therefore fires inside the dialog's event loop, every 10 ms until a RestoreDialog
    // is the active modal widget. seen is captured by reference and must outlive the dialog.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, &seen, rowsDown] {
        auto* dialog = qobject_cast<RestoreDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The timer stops once it finds the dialog, so the dialog is answered only once. Nothing
        // owns the timer, so it deletes itself.
        timer->stop();
        timer->deleteLater();
        auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("lstBackups"));
        // The rows are recorded before any key is pressed, so they show the list as the dialog
        // first drew it.
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            seen.rows << QStringList{item->text(0), item->text(1), item->text(2)};
        }
        seen.listFocused = dialog->focusWidget() == list;
        seen.listName = list->accessibleName();
        // With rowsDown 0, Enter takes the row that was current when the dialog opened.
        for (int i = 0; i < rowsDown; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    timer->start();
}

// Runs the step on the next modal dialog of the type once it is shown.
template <typename Dialog> void onDialog(std::function<void(Dialog*)> step) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        step(dialog);
    });
    timer->start();
}

// When the backup of the collection file of that name was taken, as shown.
QString takenText(const QString& backupPath,
                  const QString& collectionName = QStringLiteral("Reelbox.mdb")) {
    // Reads the time back from the backup's file name, which is interpreted against the given
    // collection name. It returns "(no date)" when the name does not parse.
    const auto stamp = BackupNames(collectionName).parse(QFileInfo(backupPath).fileName());
    return stamp ? dateText(dateValueFromDateTime(stamp->taken)) : QStringLiteral("(no date)");
}

// Gives the backup a name of long ago, where only the newest count keeps it.
QString backdate(const QString& backupPath) {
    // Renames the backup to a name with an old timestamp in the same folder, so it counts as the
    // oldest backup. Returns the new path, or an empty string if the rename fails.
    const QString old =
        QFileInfo(backupPath).absolutePath() + QStringLiteral("/Reelbox 2020-01-01 10.00.00.mdb");
    return QFile::rename(backupPath, old) ? old : QString();
}
} // namespace

class BackupCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Each test function starts with its own fresh collection folder.
    void init() { m_folder = std::make_unique<ProgramFolder>(); }
    // The window is closed before its folder is removed. Closing it can still wait on a backup
    // being written into that folder.
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }

    void startUpBacksUpOnlyAChangedCollection();
    void startUpKeepsTheNumberOfBackupsSet();
    void programStartChecksOnceTheWindowIsUp();
    void startUpFailureGoesToTheStatusBar();
    void backUpNowWritesThePendingEditFirst();
    void closingWaitsForTheBackup();
    void restoreChosenBackup();
    void refusedRestoreChangesNothing();
    void damagedCollectionFoundAfterStartUp_data();
    void damagedCollectionFoundAfterStartUp();
    void backUpNowTwiceSaysNothingChanged();
    void restoreDialogSetsTheNumberKept();
    void collectionFromElsewhereBacksUpInTheDataFolder();
    void backUpNowOfADamagedCollectionKeepsTheSoundBackup();
    void restoreThroughASymbolicLink();
    void collectionRestoredByAnotherProgram();
    void startUpRemovesOnlyStaleHalfCopies();
    void startUpRefusalOffersTheSoundBackup_data();
    void startUpRefusalOffersTheSoundBackup();

private:
    // Opens the window without starting the background check.
    MainWindow& open() {
        m_window = WindowDriver::openWindow(m_folder->path());
        return *m_window;
    }
    // Opens the window as the program starts: with the check in the background.
    BackupCommands& start() {
        // Begins the check and backup straight after opening, as the program does at start-up.
        BackupCommands& commands = backupCommands(open());
        commands.checkAtStartUp();
        return commands;
    }
    void waitForStartUp(BackupCommands& commands) {
        // Waits up to 30 seconds for the background check and backup to finish.
        QTRY_VERIFY_WITH_TIMEOUT(!commands.isBusy(), 30000);
    }
    // The tests treat this list as newest first: first() is the latest backup and last() the
    // oldest.
    QList<BackupInfo> backups() const { return listBackups(m_folder->databasePath()); }
    // File > the item by its access key.
    void chooseFromFileMenu(Qt::Key key) {
        openFileMenu();
        // The key goes to the open File menu, which picks the item with that access key.
        QTest::keyClick(QApplication::activePopupWidget(), key);
    }
    // A click on File in the menu bar.
    void openFileMenu() {
        // The window has to be active before the click on the menu bar can open the menu.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QMenuBar* bar = m_window->menuBar();
        // The menu bar's first action is File; the click lands in the middle of it.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->actionGeometry(bar->actions().first()).center());
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    }
    QAction* action(const char* name) { return control<QAction>(m_window.get(), name); }
    QString statusText() {
        auto* bar = m_window->findChild<QStatusBar*>();
        return bar ? bar->currentMessage() : QString();
    }
    // With its covers stored, a DVD is shown and closed again without a write.
    qint32 addDiscWithCovers(const QString& title) {
        // Both covers are stored ahead of time, so that showing the DVD has nothing to write.
        return m_folder->addDisc(title, {{"binFrontImage", m_folder->frontCover()},
                                            {"binBackImage", m_folder->backCover()}});
    }
    // A DVD with a cover of many pages, stored last so that its overflow
    // pages lie at the end of the file, where nothing read at start-up is.
    void addDiscWithLargeCover() {
        // The DVD is added first and its 300000-byte random cover is set afterwards. Written last,
        // the cover spans about 74 pages at the end of the file, which damageCollection then
        // overwrites.
        const qint32 id = m_folder->addDisc("Zulu");
        m_folder->exec(
            QStringLiteral("UPDATE Discs SET binFrontImage=randomblob(300000) WHERE lngID=%1")
                .arg(id));
    }
    void damageCollection() {
        // Overwrites the 30 pages that end 10 pages before the end of the file. For a 100-page
        // file, that is pages 60 to 89. The pages lie inside the large cover, so the file still
        // opens but fails the check.
        const qint64 pages = QFileInfo(m_folder->databasePath()).size() / kPage;
        QVERIFY(overwritePages(m_folder->databasePath(), pages - 40, pages - 10));
    }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

// The first start backs up the new collection. A second start with no change adds nothing. A DVD
// added between starts brings a second backup, and no prompt appears at any point.
void BackupCommandsTest::startUpBacksUpOnlyAChangedCollection() {
    m_folder->addDisc("Alien", {{"lngGenre", 1}});
    Prompts prompts;
    BackupCommands& first = start();
    // The window is usable while the check and the backup run (showing a
    // DVD would write to it, so the tree is grouped instead).
    QVERIFY(first.isBusy());
    QVERIFY(!action("mnuBackUpNow")->isEnabled());
    auto* byGenre = control<QRadioButton>(m_window.get(), "optGenreSort");
    // The click lands 8 pixels from the left edge of the radio button, on its indicator, to group
    // the tree by genre.
    click(byGenre, QPoint(8, byGenre->height() / 2));
    QVERIFY(nodeTexts(m_window->controls().tree).contains(QStringLiteral("Action (1)")));
    waitForStartUp(first);
    QVERIFY(action("mnuBackUpNow")->isEnabled());
    QCOMPARE(backups().size(), 1);
    QCOMPARE(backups().first().discCount, 1);
    QCOMPARE(statusText(), QString());

    // Closing and starting again with the file unchanged must not add a backup.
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

// As the program starts: the window first, the check and backup after it.
void BackupCommandsTest::programStartChecksOnceTheWindowIsUp() {
    m_folder->addDisc("Alien");
    Prompts prompts;
    m_window = startProgram(m_folder->path());
    QVERIFY(m_window);
    showProgram(*m_window);
    BackupCommands& commands = backupCommands(*m_window);
    // Right after start-up the check has not begun and no backup exists: it is scheduled to run
    // after the window is up.
    QVERIFY(!commands.isBusy());
    QVERIFY(backups().isEmpty());
    // Waits until the check has begun or has already finished, because either can be seen first.
    QTRY_VERIFY_WITH_TIMEOUT(commands.isBusy() || !backups().isEmpty(), 30000);
    waitForStartUp(commands);
    QCOMPARE(backups().size(), 1);
    QCOMPARE(prompts.messages.size(), 0);
}

// The setting keeps three backups. Four backups of the unchanged collection are made, then a DVD
// is added so that start-up makes a fifth. Before that, the list runs newest first, so at(2) is
// the second oldest and last() the oldest.
void BackupCommandsTest::startUpKeepsTheNumberOfBackupsSet() {
    QSettings(QStringLiteral("Reelbox"), QStringLiteral("Reelbox"))
        .setValue(QStringLiteral("backups/keep"), 3);
    for (int i = 0; i < 4; ++i)
        QVERIFY(makeBackup(m_folder->databasePath()).ok);
    const QString oldest = backups().last().path;
    m_folder->addDisc("Alien");
    const QString secondOldest = backups().at(2).path;
    waitForStartUp(start());
    // The newest three, and today's first.
    const QList<BackupInfo> kept = backups();
    // What survives is the new backup, the two newest older ones and the oldest, which stays as
    // the day's first backup. Only the second oldest goes.
    QCOMPARE(kept.size(), 4);
    QCOMPARE(kept.first().discCount, 1);
    QCOMPARE(kept.at(1).discCount, 0);
    QCOMPARE(kept.last().path, oldest);
    QVERIFY(!QFileInfo::exists(secondOldest));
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
    // The blocking file itself is left untouched.
    QVERIFY(QFileInfo(blocker.fileName()).isFile());
}

void BackupCommandsTest::backUpNowWritesThePendingEditFirst() {
    const qint32 alien = m_folder->addDisc("Alien", {{"strStudio", "Fox"}});
    open();
    clickDisc(*m_window, alien);
    auto* studio = control<QLineEdit>(m_window.get(), "txtStudio");
    click(studio);
    // The edit is typed but not yet committed when Back Up Now is chosen.
    typeInto(studio, "Brandywine");
    Prompts prompts;
    action("mnuBackUpNow")->trigger();
    QTRY_COMPARE(prompts.messages.size(), 1);
    QCOMPARE(backups().size(), 1);
    const QString backup = backups().first().path;
    QCOMPARE(prompts.messages.first().caption, QStringLiteral("Back Up Now"));
    QVERIFY2(prompts.messages.first().text.contains(QDir::toNativeSeparators(backup)),
             qPrintable(prompts.messages.first().text));
    // The pending edit reached the collection before the copy was taken, so the backup holds it
    // too.
    QCOMPARE(m_folder->column(alien, "strStudio").toString(), QStringLiteral("Brandywine"));
    ProgramFolder copy;
    // A fresh folder whose database is replaced by the backup lets column() read the backup's
    // contents.
    QVERIFY(QFile::remove(copy.databasePath()) && QFile::copy(backup, copy.databasePath()));
    QCOMPARE(copy.column(alien, "strStudio").toString(), QStringLiteral("Brandywine"));
}

void BackupCommandsTest::closingWaitsForTheBackup() {
    // The large cover makes the backup slow enough that the window is destroyed while it is still
    // being written.
    addDiscWithLargeCover();
    open();
    action("mnuBackUpNow")->trigger();
    // Destroying the window must wait for the backup. Right after this, one complete backup with
    // one DVD exists.
    m_window.reset();
    const QDir folder(m_folder->filePath(QStringLiteral("Backups")));
    QCOMPARE(backups().size(), 1);
    QCOMPARE(backups().first().discCount, 1);
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    // The Backups folder must hold exactly two files, one of them the finished backup.
    QVERIFY2(files.size() == 2 && files.contains(QFileInfo(backups().first().path).fileName()),
             qPrintable(files.join(u',')));
}

// The first backup holds Alien, taken with one DVD. The second adds Brazil and holds two. Heat,
// added afterwards, is open when the restore begins.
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
    // One row down picks the second row, which is the older backup with one DVD.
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
    // Two prompts appear: first the Yes/No question before restoring, then the result.
    QCOMPARE(prompts.messages.size(), 2);
    QCOMPARE(prompts.messages[0].buttons, MsgBoxButtons::YesNo);
    QVERIFY(prompts.messages[1].text.startsWith(QStringLiteral("The backup was restored.")));

    // The collection now equals the older backup, so only Alien is left in the tree.
    QCOMPARE(m_folder->fileBytes(), bytesOf(before[1].path));
    QCOMPARE(nodeTexts(m_window->controls().tree),
             (QStringList{"DVD Collection (1)", "Alien"}));
    // Heat's record is gone, so no DVD stays open and the title drops the DVD's name.
    QVERIFY(!m_window->global().currentDisc->isOpen());
    QCOMPARE(m_window->windowTitle(), MainWindow::englishCaption);
    const QList<BackupInfo> after = backups();
    QCOMPARE(after.size(), 3);
    // Before restoring, the current three-DVD collection was backed up. That newest backup is
    // named in the result message.
    QCOMPARE(after.first().discCount, 3);
    QVERIFY(prompts.messages[1].text.contains(QDir::toNativeSeparators(after.first().path)));
    clickDisc(*m_window, alien);
    QCOMPARE(m_window->global().currentDisc->id(), alien);
}

void BackupCommandsTest::refusedRestoreChangesNothing() {
    // The Alien DVD has both covers stored, so showing it writes nothing.
    const qint32 alien = addDiscWithCovers("Alien");
    addDiscWithLargeCover();
    const BackupResult backup = makeBackup(m_folder->databasePath());
    QVERIFY(backup.ok);
    // Pages 2 and 3 of the only backup are overwritten, so it fails the check and the restore is
    // refused.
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
    // The refusal leaves the collection's bytes unchanged, adds no backup, and keeps Alien open.
    QCOMPARE(m_folder->fileBytes(), collection);
    QCOMPARE(backups().size(), 1);
    QCOMPARE(m_window->global().currentDisc->id(), alien);
    QCOMPARE(m_window->windowTitle(), MainWindow::englishCaption + QStringLiteral(" : Alien"));
}

void BackupCommandsTest::damagedCollectionFoundAfterStartUp_data() {
    QTest::addColumn<bool>("restore");
    QTest::newRow("Yes restores the newest good backup") << true;
    QTest::newRow("No leaves the file as it is") << false;
}

// The older backup is sound, the newer one is damaged, and the collection itself is damaged after
// the backups were taken. Yes must skip the damaged newer backup and restore the sound one.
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
    // The prompt comes after the background check ends, so it is waited for.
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
    QCOMPARE(nodeTexts(m_window->controls().tree),
             (QStringList{"DVD Collection (2)", "Alien", "Zulu"}));
    const QList<BackupInfo> after = backups();
    QCOMPARE(after.size(), 3);
    // Before restoring, the damaged collection itself was kept as the newest backup.
    QCOMPARE(bytesOf(after.first().path), damaged);
}

// The first through the File menu's access key, the second by a click on
// the menu item: the second writes nothing and says since when.
void BackupCommandsTest::backUpNowTwiceSaysNothingChanged() {
    m_folder->addDisc("Alien");
    open();
    Prompts prompts;
    // B is the access key of Back Up Now in the File menu.
    chooseFromFileMenu(Qt::Key_B);
    QTRY_COMPARE(prompts.messages.size(), 1);
    // The second attempt waits until the first backup has finished and the action is enabled
    // again.
    QTRY_VERIFY(action("mnuBackUpNow")->isEnabled());
    QCOMPARE(backups().size(), 1);
    const QString backup = backups().first().path;

    openFileMenu();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(action("mnuBackUpNow")).center());
    QTRY_COMPARE(prompts.messages.size(), 2);
    QCOMPARE(prompts.messages[1].text,
             QStringLiteral("The collection has not changed since the backup of %1.")
                 .arg(takenText(backup)));
    QCOMPARE(prompts.messages[1].buttons, MsgBoxButtons::OkOnly);
    QCOMPARE(backups().size(), 1);
    QCOMPARE(backups().first().path, backup);
}

// Restore from Backup > Settings: the count typed is kept with Enter (OK)
// and left as it was with Esc (Cancel); Settings is reached by its access
// key and by a click.
void BackupCommandsTest::restoreDialogSetsTheNumberKept() {
    // One backup is enough to open the restore dialog.
    QVERIFY(makeBackup(m_folder->databasePath()).ok);
    open();
    Prompts prompts;
    int shownValue = 0;
    // On the first pass the field shows 10, as nothing has been saved; typing 4 and pressing Enter
    // saves 4. On the second pass it shows 4; typing 7 and pressing Esc leaves 4.
    for (const bool accept : {true, false}) {
        onDialog<RestoreDialog>([&shownValue, accept](RestoreDialog* restore) {
            // This is armed inside the restore dialog's step, before Settings is opened, so it is
            // waiting when the settings dialog appears.
            onDialog<BackupSettingsDialog>(
                [&shownValue, accept, restore](BackupSettingsDialog* settings) {
                    auto* keep = settings->findChild<QSpinBox*>(QStringLiteral("spnKeepBackups"));
                    shownValue = keep->value();
                    keep->selectAll();
                    QTest::keyClicks(keep, accept ? QStringLiteral("4") : QStringLiteral("7"));
                    QTest::keyClick(keep, accept ? Qt::Key_Return : Qt::Key_Escape);
                    // Closes the restore dialog on the next event-loop turn, so that trigger()
                    // returns to the loop.
                    QTimer::singleShot(0, restore, &QDialog::reject);
                });
            // The access key the first time, a click on the button the second.
            restore->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(restore));
            if (accept)
                QTest::keyClick(restore, Qt::Key_S, Qt::AltModifier);
            else
                QTest::mouseClick(restore->findChild<QWidget*>(QStringLiteral("btnBackupSettings")),
                                  Qt::LeftButton);
        });
        action("mnuRestoreFromBackup")->trigger();
        QCOMPARE(shownValue, accept ? 10 : 4);
        QCOMPARE(QSettings(QStringLiteral("Reelbox"), QStringLiteral("Reelbox"))
                     .value(QStringLiteral("backups/keep"))
                     .toInt(),
                 4);
    }
    QCOMPARE(prompts.messages.size(), 0);
}

// A collection named on the command line: nothing is written beside it.
void BackupCommandsTest::collectionFromElsewhereBacksUpInTheDataFolder() {
    QTemporaryDir elsewhere;
    const QString films = elsewhere.filePath(QStringLiteral("Films.mdb"));
    QVERIFY(QFile::copy(m_folder->databasePath(), films));
    // The collection is opened from a temporary folder outside the program folder, as if named on
    // the command line.
    m_window = startProgram(CollectionPlaces::forExecutable(m_folder->path(), films));
    QVERIFY(m_window);
    m_window->show();
    Prompts prompts;
    BackupCommands& commands = backupCommands(*m_window);
    commands.checkAtStartUp();
    waitForStartUp(commands);
    action("mnuBackUpNow")->trigger();
    QTRY_COMPARE(prompts.messages.size(), 1);

    // Backups of such a file go to the application data folder, in one subfolder whose name starts
    // with the collection's base name.
    const QString dataBackups =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                        QStringLiteral("/Backups"));
    const QStringList folders = QDir(dataBackups).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(folders.size(), 1);
    QVERIFY2(folders.first().startsWith(QStringLiteral("Films-")), qPrintable(folders.first()));
    const QString backupFolder = dataBackups + u'/' + folders.first();
    QCOMPARE(listBackups(BackupNames(films, backupFolder)).size(), 1);
    // Start-up already backed up the unchanged file, so Back Up Now only reports the time of that
    // backup.
    QCOMPARE(prompts.messages.first().text,
             QStringLiteral("The collection has not changed since the backup of %1.")
                 .arg(takenText(listBackups(BackupNames(films, backupFolder)).first().path,
                               QStringLiteral("Films.mdb"))));
    // Nothing is written beside the named collection or in the program folder.
    QCOMPARE(filesIn(elsewhere.path()), QStringList{QStringLiteral("Films.mdb")});
    QVERIFY(!QFileInfo::exists(m_folder->filePath(QStringLiteral("Backups"))));
}

// The start-up check found damage and the user kept the file: Back Up Now
// says so, and the sound backup outlives the count of backups kept.
void BackupCommandsTest::backUpNowOfADamagedCollectionKeepsTheSoundBackup() {
    // Only one backup is kept, yet the sound backup must survive.
    QSettings(QStringLiteral("Reelbox"), QStringLiteral("Reelbox"))
        .setValue(QStringLiteral("backups/keep"), 1);
    m_folder->addDisc("Alien");
    addDiscWithLargeCover();
    const BackupResult good = makeBackup(m_folder->databasePath());
    QVERIFY(good.ok);
    // The sound backup is given an old name so that it is the oldest, the one the count of kept
    // backups would otherwise remove.
    const QString sound = backdate(good.backupPath);
    QVERIFY(!sound.isEmpty());
    damageCollection();
    Prompts prompts;
    waitForStartUp(start());
    QTRY_COMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.first().caption, QStringLiteral("Damaged Collection"));

    action("mnuBackUpNow")->trigger();
    QTRY_COMPARE(prompts.messages.size(), 2);
    const QString text = prompts.messages[1].text;
    QVERIFY2(text.contains(
                 QStringLiteral(
                     "The collection is damaged, and this backup holds the damage too. The newest "
                     "backup that passes the check, taken %1, is kept.")
                     .arg(takenText(sound))),
             qPrintable(text));
    QVERIFY(QFileInfo::exists(sound));
    // The backup just taken and the backdated sound one remain, with the sound one oldest.
    QCOMPARE(backups().size(), 2);
    QCOMPARE(backups().last().path, sound);
}

// The collection is a symbolic link to a file elsewhere: the restored copy
// goes where the link leads, and later edits reach it.
void BackupCommandsTest::restoreThroughASymbolicLink() {
    QTemporaryDir elsewhere;
    const QString real = elsewhere.filePath(QStringLiteral("Reelbox.mdb"));
    // The real file moves elsewhere and a symbolic link takes its place.
    QVERIFY(QFile::rename(m_folder->databasePath(), real));
    QVERIFY(QFile::link(real, m_folder->databasePath()));
    const qint32 alien = addDiscWithCovers("Alien");
    const BackupResult backup = makeBackup(m_folder->databasePath());
    QVERIFY(backup.ok);
    m_folder->addDisc("Brazil");
    open();
    Prompts prompts;
    prompts.answer(MsgBoxAnswer::Yes);
    DialogSeen seen;
    answerRestoreDialog(seen, 0);
    action("mnuRestoreFromBackup")->trigger();

    QCOMPARE(prompts.messages.size(), 2);
    QVERIFY2(prompts.messages[1].text.startsWith(QStringLiteral("The backup was restored.")),
             qPrintable(prompts.messages[1].text));
    // The link is still a link, and the restored bytes went to the file it points at.
    QVERIFY(QFileInfo(m_folder->databasePath()).isSymLink());
    QCOMPARE(bytesOf(real), bytesOf(backup.backupPath));
    // No temporary file is left in the real file's folder.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Reelbox.mdb")});
    QCOMPARE(nodeTexts(m_window->controls().tree),
             (QStringList{"DVD Collection (1)", "Alien"}));
    clickDisc(*m_window, alien);
    auto* studio = control<QLineEdit>(m_window.get(), "txtStudio");
    click(studio);
    typeInto(studio, "Brandywine");
    QTest::keyClick(studio, Qt::Key_Tab);
    // The later edit is written through the link without a prompt, since the message count stays
    // at two.
    QCOMPARE(m_folder->column(alien, "strStudio").toString(), QStringLiteral("Brandywine"));
    QCOMPARE(prompts.messages.size(), 2);
}

// Another program restored a backup while the window had the file open: the
// edit is refused with what happened, and the window opens the file now in
// the collection's place, which takes the next edit.
void BackupCommandsTest::collectionRestoredByAnotherProgram() {
    const qint32 alien = addDiscWithCovers("Alien");
    const BackupResult backup = makeBackup(m_folder->databasePath());
    QVERIFY(backup.ok);
    addDiscWithCovers("Brazil");
    open();
    clickDisc(*m_window, alien);
    // Restores the older backup, holding Alien only, while the window still has the file open.
    const RestoreResult other = restoreBackup(m_folder->databasePath(), backup.backupPath);
    QVERIFY2(other.ok, qPrintable(other.message));
    Prompts prompts;
    auto* studio = control<QLineEdit>(m_window.get(), "txtStudio");
    click(studio);
    typeInto(studio, "Brandywine");
    QTest::keyClick(studio, Qt::Key_Tab);
    QTRY_COMPARE(prompts.messages.size(), 1);
    const QString text = prompts.messages.first().text;
    QVERIFY2(text.contains(QStringLiteral("another program has put another file in the place of "
                                          "the collection file")),
             qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("read-only")));
    // After the refusal, the window closes the DVD and reads the file that is now in place.
    QTRY_VERIFY(!m_window->global().currentDisc->isOpen());
    QCOMPARE(nodeTexts(m_window->controls().tree),
             (QStringList{"DVD Collection (1)", "Alien"}));
    // The refused edit was not written.
    QCOMPARE(m_folder->column(alien, "strStudio").toString(), QString());

    clickDisc(*m_window, alien);
    click(studio);
    typeInto(studio, "Brandywine");
    QTest::keyClick(studio, Qt::Key_Tab);
    // The same edit made again is written without a new message.
    QCOMPARE(m_folder->column(alien, "strStudio").toString(), QStringLiteral("Brandywine"));
    QCOMPARE(prompts.messages.size(), 1);
}

// Killed backups and restores leave their hidden copies; start-up removes
// those and nothing else, nor one that another program is still writing.
void BackupCommandsTest::startUpRemovesOnlyStaleHalfCopies() {
    const BackupNames names(m_folder->databasePath());
    QVERIFY(QDir().mkpath(names.folder()));
    // These names are only the prefixes followed by a random-looking tail, which start-up treats
    // as left by killed runs.
    const QStringList stale{names.folder() + u'/' + names.partialPrefix() +
                                QStringLiteral("k3j9x2"),
                            m_folder->filePath(names.restorePrefix() + QStringLiteral("abc123"))};
    // These differ only by a suffix, by a missing prefix or by wording, so start-up must leave
    // every one of them.
    const QStringList others{
        names.folder() + u'/' + names.partialPrefix() + QStringLiteral("notes.txt"),
        names.folder() + QStringLiteral("/notes.txt"),
        m_folder->filePath(names.restorePrefix() + QStringLiteral("abc123.keep")),
        m_folder->filePath(QStringLiteral(".Reelbox.mdb restoring")),
        m_folder->filePath(QStringLiteral("Reelbox.mdb restoring abc123"))};
    for (const QString& path : stale + others) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64 * 1024, 'x'));
    }
    // This copy is still open and being written by this test, so start-up must leave it.
    PartialFile running;
    QVERIFY(running.create(names.folder(), names.partialPrefix()));

    waitForStartUp(start());
    for (const QString& path : stale)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    for (const QString& path : others)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QVERIFY(QFileInfo::exists(running.path()));
}

void BackupCommandsTest::startUpRefusalOffersTheSoundBackup_data() {
    QTest::addColumn<bool>("restore");
    QTest::newRow("Yes restores it and the window opens") << true;
    QTest::newRow("No leaves every file as it was") << false;
}

// The file's first page overwritten: start-up refuses it as no database,
// and names the backup beside it that passes the check.
void BackupCommandsTest::startUpRefusalOffersTheSoundBackup() {
    QFETCH(bool, restore);
    m_folder->addDisc("Alien");
    const BackupResult good = makeBackup(m_folder->databasePath());
    QVERIFY(good.ok);
    QVERIFY(overwritePages(m_folder->databasePath(), 0, 1));
    const QByteArray damaged = m_folder->fileBytes();
    Prompts prompts;
    prompts.answer(restore ? MsgBoxAnswer::Yes : MsgBoxAnswer::No);
    // The offer is made while startProgram runs, before any window exists, so the prompt is
    // counted right after the call.
    m_window = startProgram(m_folder->path());

    QCOMPARE(prompts.messages.size(), 1);
    const MsgBoxRequest& offer = prompts.messages.first();
    QCOMPARE(offer.buttons, MsgBoxButtons::YesNo);
    QVERIFY2(offer.text.contains(takenText(good.backupPath)), qPrintable(offer.text));
    QVERIFY(offer.text.endsWith(QStringLiteral("Restore it?")));
    if (!restore) {
        // Refused: the program does not open, the file stays as it was, and no backup is added.
        QVERIFY(!m_window);
        QCOMPARE(m_folder->fileBytes(), damaged);
        QCOMPARE(backups().size(), 1);
        return;
    }
    QVERIFY(m_window);
    m_window->show();
    QCOMPARE(m_folder->fileBytes(), bytesOf(good.backupPath));
    QCOMPARE(nodeTexts(m_window->controls().tree),
             (QStringList{"DVD Collection (1)", "Alien"}));
    // Before restoring, the damaged file itself was kept as the newest backup.
    QCOMPARE(backups().size(), 2);
    QCOMPARE(bytesOf(backups().first().path), damaged);
}

REELBOX_TEST_MAIN(BackupCommandsTest)
#include "tst_backupcommands.moc"
