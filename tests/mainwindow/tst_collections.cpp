// Open Collection, New Collection and the recent collections of the File
// menu, and where the open collection's path is shown.
#include "DiscTree.h"
#include "PathLabel.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "AboutDialog.h"
#include "MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <sqlite3.h>

using namespace WindowDriver;

namespace {
// Expected paths go through this so they match the separators the window uses in tool tips, menu
// texts and messages on every platform.
QString native(const QString& pathText) {
    return QDir::toNativeSeparators(pathText);
}
} // namespace

// Each test starts on a fresh program folder holding one DVD, Alien, with genre 1 and a cost of
// 50000. The window only starts when a test calls open(), so a test can first prepare other
// folders and prompts.
class CollectionsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // -1 is the value unusableFileKeepsTheOpenCollection expects to find after a refused open,
        // so every test starts from it.
        endedWithStatus() = -1;
        m_folder = std::make_unique<ProgramFolder>();
        m_alien = m_folder->addDisc("Alien", {{"lngGenre", 1}, {"curCost", 50000}});
    }
    void cleanup() {
        // The window is destroyed before the program folder it was started on.
        m_window.reset();
        m_folder.reset();
    }

    void openShowsTheOtherCollectionWithNothingOpen();
    void newCollectionIsMadeFromTheSchema();
    void newCollectionRefusesAnExistingFile();
    void pendingEditRefusedStopsTheSwitch();
    void unusableFileKeepsTheOpenCollection_data();
    void unusableFileKeepsTheOpenCollection();
    void recentCollections();
    void fileNameTooLongForTheJournal();
    void aboutBoxNamesTheOpenFile();

private:
    MainWindow& open() {
        // qFatal stops the whole run rather than one test, since every caller uses the returned
        // window at once.
        m_window = startProgram(m_folder->path());
        if (!m_window)
            qFatal("the window did not open");
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qFatal("the window was not shown");
        return *m_window;
    }
    // Looks controls up by object name within the open window, so callers need open() first.
    template <typename T = QWidget> T* find(const QString& name) {
        return control<T>(m_window.get(), name);
    }
    // Chooses a menu item as the user does: only a visible, enabled one.
    void choose(const QString& itemText) {
        auto* item = find<QAction>(itemText);
        // A failed check returns from choose only, not from the test that called it, so the caller
        // goes on with its own checks.
        QVERIFY2(item->isVisible() && item->isEnabled(), qPrintable(itemText));
        item->trigger();
    }
    // The database file the window is working on now; tests compare it to tell whether a switch
    // happened.
    QString openFile() { return m_window->global().location.databaseFile; }
    QStringList recentTexts() {
        QStringList texts;
        // Six slots are read though the list shows five at most, so a sixth entry becoming visible
        // would show in the result. Hidden slots are skipped, which keeps the texts in menu order.
        for (int i = 1; i <= 6; ++i)
            if (auto* item =
                    m_window->findChild<QAction*>(QStringLiteral("mnuRecentCollection%1").arg(i));
                item && item->isVisible())
                texts << item->text();
        return texts;
    }
    // The collection still works: a DVD opens and an edit reaches the file.
    void verifyStillWorking() {
        clickDisc(*m_window, m_alien);
        QCOMPARE(m_window->global().currentDisc->id(), m_alien);
        auto* studio = find<QLineEdit>("txtStudio");
        // Clicking the director box takes the focus from the studio box; the check after it reads
        // the value back from the file itself, not from the window.
        click(studio);
        QTest::keyClicks(studio, "Fox");
        click(find("txtDirector"));
        QCOMPARE(m_folder->column(m_alien, "strStudio").toString(), QStringLiteral("Fox"));
    }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    // The id of the DVD made in init, used to open it and to read its columns.
    qint32 m_alien = 0;
};

void CollectionsTest::openShowsTheOtherCollectionWithNothingOpen() {
    // The other file has two DVDs and no genres at all, so the test can tell which file each list
    // comes from.
    ProgramFolder other;
    const qint32 brazil = other.addDisc("Brazil");
    other.addDisc("Heat");
    other.exec("DELETE FROM Genres");
    open();
    // A DVD is open before the switch so the test can see the switch close it.
    clickDisc(*m_window, m_alien);
    Prompts prompts;
    // The path is the test's answer to the file dialog that Ctrl+O raises.
    prompts.choose(other.databasePath());
    QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);

    QCOMPARE(prompts.dialogs.size(), 1);
    QCOMPARE(prompts.dialogs.first().kind, FileDialogRequest::Kind::Open);
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(openFile(), other.databasePath());
    QCOMPARE(nodeTexts(m_window->controls().tree),
             (QStringList{"DVD Collection (2)", "Brazil", "Heat"}));
    // After the switch nothing is selected or open, and the caption drops the DVD's title.
    QVERIFY(!m_window->controls().tree->selectedNode());
    QVERIFY(!m_window->global().currentDisc->isOpen());
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), QString());
    QCOMPARE(m_window->windowTitle(), MainWindow::englishCaption);
    // The lists are those of the new file, even an empty one.
    QCOMPARE(find<QComboBox>("cboGenre")->count(), 0);
    QCOMPARE(m_window->global().genreCount, qint16(0));
    QCOMPARE(find<QComboBox>("cboRating")->count(), 3);
    // The default covers stay those of the running program.
    QCOMPARE(m_window->global().location.coversFolder, m_folder->path());
    auto* path = find<PathLabel>("lblCollectionFile");
    QCOMPARE(path->toolTip(), native(other.databasePath()));
    QVERIFY(!path->accessibleName().isEmpty());

    // The new file's DVDs open as the first file's did.
    clickDisc(*m_window, brazil);
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), QStringLiteral("Brazil"));
}

// The window runs on a program folder of its own with nothing beside it
// (no share/ folder): the new collection is made from the schema itself.
void CollectionsTest::newCollectionIsMadeFromTheSchema() {
    open();
    const QTemporaryDir place;
    // The path the program is expected to give the file once it adds the extension.
    const QString newText = place.filePath("Films.mdb");
    Prompts prompts;
    prompts.choose(place.filePath("Films")); // the extension is added
    choose("mnuNewCollection");

    QCOMPARE(prompts.dialogs.size(), 1);
    QCOMPARE(prompts.dialogs.first().kind, FileDialogRequest::Kind::Save);
    // The dialog is not asked to confirm overwriting: existing names are refused by the program
    // itself, as the next test shows.
    QVERIFY(!prompts.dialogs.first().confirmOverwrite);
    QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.texts().join('\n')));
    QCOMPARE(openFile(), newText);
    // Hidden files are listed too, so a journal or temporary file left beside the new one would
    // fail the check.
    QCOMPARE(QDir(place.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Films.mdb"});
    QCOMPARE(nodeTexts(m_window->controls().tree), QStringList{"DVD Collection (0)"});
    auto* genres = find<QComboBox>("cboGenre");
    // These are the counts the new file's lists hold when made from the schema; the first genre
    // shows the order they come in.
    QCOMPARE(genres->count(), 17);
    QCOMPARE(genres->itemText(0), QStringLiteral("Action"));
    QCOMPARE(find<QComboBox>("cboRegion")->count(), 9);
    QCOMPARE(find<QComboBox>("cboRating")->count(), 10);
    QCOMPARE(find<QComboBox>("cboCaseType")->count(), 6);
    QCOMPARE(find<QComboBox>("cboCurrentLocation")->count(), 5);
    QCOMPARE(find<PathLabel>("lblCollectionFile")->toolTip(), native(newText));
}

// An existing name is never offered for replacing: the program says why and
// asks again; a name too long for the collection's journal is refused.
void CollectionsTest::newCollectionRefusesAnExistingFile() {
    open();
    // Taken before the attempt so the test can prove the existing file was not written.
    const QByteArray before = m_folder->fileBytes();
    const QTemporaryDir place;
    Prompts prompts;
    // Two answers for two dialogs: first the open collection's own file, which is refused, then a
    // fresh name, which is taken.
    prompts.choose(m_folder->databasePath());
    prompts.choose(place.filePath("Other.mdb"));
    choose("mnuNewCollection");

    QCOMPARE(prompts.dialogs.size(), 2);
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages.first().text.contains(native(m_folder->databasePath())) &&
                 prompts.messages.first().text.contains("already exists"),
             qPrintable(prompts.messages.first().text));
    QCOMPARE(m_folder->fileBytes(), before);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files).size(), 3); // no temporary file left
    // The second answer is used, so the refusal asked again rather than giving up.
    QCOMPARE(openFile(), place.filePath("Other.mdb"));

    // Clears the first attempt's dialogs and messages so the counts below are of the second
    // attempt only.
    prompts.clear();
    // The name is 247 + 4 = 251 characters; with the 8 of "-journal" appended, the journal's name
    // would be 259.
    const QString longName = place.filePath(QString(247, u'n') + ".mdb");
    prompts.choose(longName);
    choose("mnuNewCollection");
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages.first().text.contains("too long"),
             qPrintable(prompts.messages.first().text));
    QVERIFY(!QFile::exists(longName));
    // Nothing at all is made for the refused name; Other.mdb stays the only file and the open
    // collection.
    QCOMPARE(QDir(place.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Other.mdb"});
    QCOMPARE(openFile(), place.filePath("Other.mdb"));
}

// An invalid cost left in its box blocks every way of switching files before any dialog shows, and
// the edit stays as typed.
void CollectionsTest::pendingEditRefusedStopsTheSwitch() {
    ProgramFolder other;
    open();
    clickDisc(*m_window, m_alien);
    auto* cost = find<QLineEdit>("txtCost");
    click(cost);
    cost->selectAll();
    // "abc" is refused as a cost, so the edit cannot be written and stays pending.
    QTest::keyClicks(cost, "abc");
    // The first recent entry is the collection that is open, the only one in the list.
    for (const char* item : {"mnuOpenCollection", "mnuNewCollection", "mnuRecentCollection1"}) {
        // A fresh Prompts each pass keeps one pass's messages out of the next; the chosen path is
        // never used, since no dialog opens.
        Prompts prompts;
        prompts.choose(other.databasePath());
        choose(item);
        QCOMPARE(prompts.texts(), QStringList{"Cost must be a number"});
        QVERIFY(prompts.dialogs.isEmpty());
        QCOMPARE(openFile(), m_folder->databasePath());
        QCOMPARE(m_window->global().currentDisc->id(), m_alien);
        QCOMPARE(cost->text(), QStringLiteral("abc"));
    }
    // The file still holds the cost set in init.
    QCOMPARE(m_folder->column(m_alien, "curCost").toLongLong(), 50000);
}

void CollectionsTest::unusableFileKeepsTheOpenCollection_data() {
    // Each row names the damage done to the file and a part of the message expected for it.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing"
                             << "Could not find file";
    QTest::newRow("not a database") << "bytes"
                                    << "file is not a database";
    QTest::newRow("an Access database") << "access"
                                        << "is an Access database, not a Reelbox collection";
    QTest::newRow("read-only") << "read-only"
                               << "read-only";
    QTest::newRow("locked") << "locked"
                            << "locked";
    QTest::newRow("no genres table") << "no genres"
                                     << "it has no table Genres";
    QTest::newRow("another program's file") << "foreign"
                                            << "is not a Reelbox collection";
}

// The same damaged file is refused at start-up and by File > Open with the same message. Neither
// attempt writes to it, and the collection already open keeps working.
void CollectionsTest::unusableFileKeepsTheOpenCollection() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    ProgramFolder bad;
    bad.addDisc("Brazil");
    // Set only in the "locked" case, where it holds the file's lock until the open has been tried.
    sqlite3* locker = nullptr;
    if (fault == "missing")
        QFile::remove(bad.databasePath());
    if (fault == "bytes") {
        QFile file(bad.databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 4096 bytes of 'x' replace the SQLite file, so it exists but has no database header.
        file.write(QByteArray(4096, 'x'));
    }
    if (fault == "access") {
        QFile::remove(bad.databasePath());
        // A real Access file takes the collection's place.
        QVERIFY(QFile::copy(REELBOX_TEST_DATA "/access/mdbreader_test_V2010_ace14.accdb",
                            bad.databasePath()));
    }
    // The owner may read only, with no write permission.
    if (fault == "read-only")
        QVERIFY(QFile::setPermissions(bad.databasePath(), QFile::ReadOwner));
    if (fault == "no genres")
        bad.exec("DROP TABLE Genres");
    if (fault == "foreign")
        bad.exec("DROP TABLE Discs; CREATE TABLE Discs (id INTEGER PRIMARY KEY, name TEXT);"
                 "INSERT INTO Discs VALUES (1, 'Kind of Blue'); PRAGMA user_version=0;");
    // Empty when the file is gone, in which case the byte comparisons below are skipped.
    const QByteArray before = QFile::exists(bad.databasePath()) ? bad.fileBytes() : QByteArray();
    if (fault == "locked") {
        // BEGIN EXCLUSIVE under exclusive locking mode makes this connection hold the file's lock
        // until its rollback.
        QCOMPARE(sqlite3_open(bad.databasePath().toUtf8().constData(), &locker), SQLITE_OK);
        QCOMPARE(sqlite3_exec(locker, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                              nullptr, nullptr),
                 SQLITE_OK);
    }
    // The message start-up gives for the same file.
    QString atStartUp;
    {
        // A Prompts of its own scope collects only the messages of this start-up.
        Prompts startUp;
        // Starting on the bad file is expected to give no window.
        QVERIFY(!startProgram(CollectionLocation{bad.databasePath(), bad.path(), bad.path()}));
        QCOMPARE(startUp.messages.size(), 1);
        atStartUp = startUp.messages.first().text;
        // Set back so the later check sees only what the File > Open attempt does.
        endedWithStatus() = -1;
    }
    QVERIFY2(atStartUp.contains(message), qPrintable(atStartUp));
    if (!before.isEmpty())
        QCOMPARE(bad.fileBytes(), before);

    open();
    Prompts prompts;
    prompts.choose(bad.databasePath());
    choose("mnuOpenCollection");
    // The lock is let go only after the open has been tried against it, so the later byte
    // comparison reads the unlocked file.
    if (locker) {
        sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(locker);
    }
    // The whole list must be that single message, word for word as at start-up.
    QCOMPARE(prompts.texts(), QStringList{atStartUp});
    // A refused open must not end the program.
    QCOMPARE(endedWithStatus(), -1);
    if (!before.isEmpty())
        QCOMPARE(bad.fileBytes(), before);
    QCOMPARE(openFile(), m_folder->databasePath());
    QCOMPARE(nodeTexts(m_window->controls().tree),
             (QStringList{"DVD Collection (1)", "Alien"}));
    QCOMPARE(find<PathLabel>("lblCollectionFile")->toolTip(), native(m_folder->databasePath()));
    // The refused file is not added to the recent list.
    QCOMPARE(recentTexts(), QStringList{"&1 " + native(m_folder->databasePath())});
    verifyStillWorking();
}

// Newest first, the open one included, five at most, kept across a restart.
void CollectionsTest::recentCollections() {
    // Six other files, one more than the list holds, so the oldest drops out.
    std::vector<std::unique_ptr<ProgramFolder>> others;
    for (int i = 0; i < 6; ++i)
        others.push_back(std::make_unique<ProgramFolder>());
    // Builds the menu texts expected for files in the given order, numbered "&1", "&2" and so on,
    // with the access key on each number.
    auto expected = [](std::initializer_list<QString> files) {
        QStringList texts;
        for (const QString& file : files)
            texts << QStringLiteral("&%1 %2").arg(texts.size() + 1).arg(native(file));
        return texts;
    };
    open();
    QCOMPARE(recentTexts(), expected({m_folder->databasePath()}));
    // Opened in order 0 to 5, the newest five are 5, 4, 3, 2 and 1; both the first file and
    // others[0] drop off.
    for (const auto& other : others) {
        Prompts prompts;
        prompts.choose(other->databasePath());
        choose("mnuOpenCollection");
    }
    auto path = [&](int i) { return others[i]->databasePath(); };
    QCOMPARE(recentTexts(), expected({path(5), path(4), path(3), path(2), path(1)}));

    // The third entry is others[3]; choosing it moves it to the front, and the rest keep their
    // order.
    choose("mnuRecentCollection3");
    QCOMPARE(openFile(), path(3));
    QCOMPARE(recentTexts(), expected({path(3), path(5), path(4), path(2), path(1)}));

    QFile::remove(path(4)); // a file that is gone is left out
    // On restart the new window opens m_folder again, which goes first; others[4], deleted, is
    // left out, so others[1] still fits as fifth.
    m_window.reset();
    open();
    QCOMPARE(recentTexts(),
             expected({m_folder->databasePath(), path(3), path(5), path(2), path(1)}));
    // The second entry is now others[3].
    choose("mnuRecentCollection2");
    QCOMPARE(openFile(), path(3));

    // Deleted while the program runs: choosing it says so and drops it.
    QCOMPARE(recentTexts(),
             expected({path(3), m_folder->databasePath(), path(5), path(2), path(1)}));
    QFile::remove(path(2));
    // No file dialog is involved; this Prompts only records the message.
    Prompts prompts;
    // The fourth entry is others[2], deleted just before.
    choose("mnuRecentCollection4");
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.texts().first().contains(native(path(2))) &&
                 prompts.texts().first().contains("no longer exists"),
             qPrintable(prompts.texts().first()));
    QCOMPARE(openFile(), path(3));
    // The missing file is dropped and the rest keep their order.
    QCOMPARE(recentTexts(), expected({path(3), m_folder->databasePath(), path(5), path(1)}));
    // And one deleted meanwhile is not listed when the File menu opens.
    QFile::remove(path(5));
    QMenu* fileMenu = find<QAction>("mnuFile")->menu();
    // Opening the File menu is what rechecks the files; hiding it afterwards leaves no popup
    // behind.
    fileMenu->popup(QPoint(0, 0));
    QCOMPARE(recentTexts(), expected({path(3), m_folder->databasePath(), path(1)}));
    fileMenu->hide();
}

// A file whose journal's name would be longer than a name may be is refused
// with the true reason, and the open collection stays.
void CollectionsTest::fileNameTooLongForTheJournal() {
    open();
    const QTemporaryDir place;
    // 246 + 4 = 250 characters; with "-journal" appended, the journal's name would be 258.
    const QString longName = place.filePath(QString(246, u'n') + ".mdb");
    // A valid copy of the collection, so only its name can be at fault.
    QVERIFY(QFile::copy(m_folder->databasePath(), longName));
    const QByteArray before = m_folder->fileBytes();
    Prompts prompts;
    prompts.choose(longName);
    choose("mnuOpenCollection");
    QCOMPARE(prompts.messages.size(), 1);
    // The message must name the journal, since the limit is reached by its name and not by the
    // file's.
    QVERIFY2(prompts.texts().first().contains("too long") &&
                 prompts.texts().first().contains("-journal"),
             qPrintable(prompts.texts().first()));
    QCOMPARE(openFile(), m_folder->databasePath());
    // The collection left open is not written to.
    QCOMPARE(m_folder->fileBytes(), before);
    verifyStillWorking();
}

void CollectionsTest::aboutBoxNamesTheOpenFile() {
    ProgramFolder other;
    open();
    choose("mnuAbout");
    // The About box stays open while the collection changes; it is found by object name under the
    // window.
    auto* box = m_window->findChild<AboutDialog*>(QStringLiteral("frmAbout"));
    QVERIFY(box);
    auto shownFile = [&] {
        // The label's text holds U+200B characters, removed here so it compares with the plain
        // path.
        return control<QLabel>(box, "lblCollectionFile")->text().remove(QChar(0x200B));
    };
    QCOMPARE(shownFile(), "Collection: " + native(m_folder->databasePath()));
    Prompts prompts;
    prompts.choose(other.databasePath());
    choose("mnuOpenCollection");
    // The open box follows the switch.
    QCOMPARE(shownFile(), "Collection: " + native(other.databasePath()));
    // The box has a fixed size, with equal minimum and maximum.
    QCOMPARE(box->minimumSize(), box->maximumSize());
}

REELBOX_TEST_MAIN(CollectionsTest)
#include "tst_collections.moc"
