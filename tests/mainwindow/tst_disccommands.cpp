// New DVD, Add DVD and Delete DVD from the buttons and the File menu.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace WindowDriver;

// Drives the main window's New DVD, Add DVD and Delete DVD commands through its buttons, menu
// items and the Delete key. Each test function gets a fresh ProgramFolder from init, seeds it with
// rows, then calls open to build a MainWindow on that folder. Controls are reached by object name
// through find and click, and a Prompts object records the message boxes shown while it lives and
// gives them the answer it was told. addDisc and deleteDisc are data-driven, so their steps repeat
// for each sort option and each way of deleting.
class DiscCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder = std::make_unique<ProgramFolder>(); }
    // The window is reset before the folder so it is torn down while the folder at
    // m_folder->path(), which it was opened on, still exists.
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }

    void newDVDClosesTheCurrentOneAndOpensTheEntry();
    void addDisc_data();
    void addDisc();
    void addDVDAnsweredNoKeepsTheEntry();
    void titleOf150CharactersIsRefusedAtAdd();
    void missingDefaultCoverStoresNoPicture();
    void addFindsACorruptRow();
    void deleteDisc_data();
    void deleteDisc();
    void deleteWithoutADVDNodeAsksNothing();
    void enterAnswersNoToRiskyQuestions();
    void deleteIsUnavailableWithoutADVDToDelete();
    void clickDuringEntryGivesItUp();

private:
    // Replaces any window from earlier in the same test. Tests seed the folder before calling
    // this.
    MainWindow& open() {
        m_window = WindowDriver::openWindow(m_folder->path());
        return *m_window;
    }
    DiscTree* tree() { return m_window->controls().tree; }
    void clickDisc(qint32 id) { WindowDriver::clickDisc(*m_window, id); }
    template <typename T> T* find(const char* name) { return control<T>(m_window.get(), name); }
    // The title box is clicked before typing so the keystrokes land in it. Typing is what enables
    // btnAddDVD: it is disabled with an empty title and enabled once "Alien" is typed.
    void startEntry(const QString& title) {
        click(find<QPushButton>("btnNew"));
        click(find<QLineEdit>("txtTitle"));
        QTest::keyClicks(find<QLineEdit>("txtTitle"), title);
    }

    // "menu" triggers the action and "key" sends Delete to the focused tree. Any other value,
    // including "button", clicks btnDelete.
    void deleteBy(const QString& way) {
        if (way == "menu") {
            find<QAction>("mnuDeleteDVD")->trigger();
        } else if (way == "key") {
            tree()->setFocus();
            QTest::keyClick(tree(), Qt::Key_Delete);
        } else {
            click(find<QPushButton>("btnDelete"));
        }
    }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

// Alien is opened with studio Fox, then New DVD from the menu must close it and leave only the
// title box usable.
void DiscCommandsTest::newDVDClosesTheCurrentOneAndOpensTheEntry() {
    const qint32 id = m_folder->addDisc("Alien", {{"strStudio", "Fox"}});
    open();
    clickDisc(id);
    find<QAction>("mnuNewDVD")->trigger();
    QCOMPARE(m_window->global().editMode, EditMode::NewEntry);
    QVERIFY(!m_window->global().currentDisc->isOpen());
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), QString());
    QCOMPARE(find<QLineEdit>("txtStudio")->text(), QString());
    QVERIFY(find<QLineEdit>("txtTitle")->isEnabled());
    QVERIFY(!find<QLineEdit>("txtStudio")->isEnabled());
    QVERIFY(!find<QRadioButton>("optGenreSort")->isEnabled());
    QVERIFY(find<QWidget>("fraSort")->isEnabled());
    QVERIFY(find<QPushButton>("btnAddDVD")->isVisible());
    QVERIFY(!find<QPushButton>("btnAddDVD")->isEnabled());
    QVERIFY(!tree()->selectedNode());
    // The window title still names Alien even though that disc is now closed.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf : Alien"));
    QVERIFY(m_folder->column(id, "binFrontImage").isNull()); // showing it wrote nothing
    // Pressing New again while already in a new entry leaves the mode as NewEntry.
    click(find<QPushButton>("btnNew"));
    QCOMPARE(m_window->global().editMode, EditMode::NewEntry);
}

// parentKey is the node the new disc must land under. Brazil is seeded with genre 1, while the new
// disc gets genre 0, so by genre it goes under "No Genre" and flat it goes under "Collection".
void DiscCommandsTest::addDisc_data() {
    QTest::addColumn<QString>("sortOption");
    QTest::addColumn<QString>("parentKey");
    QTest::newRow("flat") << "optNoSort" << "Collection";
    QTest::newRow("by genre") << "optGenreSort" << "No Genre";
}

void DiscCommandsTest::addDisc() {
    QFETCH(QString, sortOption);
    QFETCH(QString, parentKey);
    m_folder->addDisc("Brazil", {{"lngGenre", 1}});
    open();
    find<QRadioButton>(sortOption.toLatin1())->click();
    // The single Yes answers the confirm question that Add DVD asks.
    Prompts prompts;
    prompts.answer(MsgBoxAnswer::Yes);
    startEntry("Alien");
    QVERIFY(find<QPushButton>("btnAddDVD")->isEnabled());
    click(find<QPushButton>("btnAddDVD"));
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.first().text,
             QStringLiteral("Are you sure you want to add this DVD?"));
    QCOMPARE(prompts.messages.first().caption, QStringLiteral("Confirm Add DVD"));
    QCOMPARE(prompts.messages.first().buttons, MsgBoxButtons::YesNo);

    // One seeded Brazil plus the added Alien gives two rows.
    QCOMPARE(m_folder->discCount(), 2);
    // The newest disc is taken to be the one with the highest lngID.
    const qint32 newId = m_folder->scalar("SELECT max(lngID) FROM Discs").toInt();
    const QVariantMap row = m_folder->row(newId);
    QCOMPARE(row["strTitle"].toString(), QStringLiteral("Alien"));
    // Fields left blank are stored as empty strings and zeros, not as nulls.
    QCOMPARE(row["strStudio"], QVariant(QString("")));
    QCOMPARE(row["memSummary"], QVariant(QString("")));
    QCOMPARE(row["datMovieYear"].toDouble(), 0.0);
    QCOMPARE(row["lngGenre"].toInt(), 0);
    // Both covers are filled from the folder's default cover files.
    QCOMPARE(m_folder->column(newId, "binFrontImage").toByteArray(), m_folder->frontCover());
    QCOMPARE(m_folder->column(newId, "binBackImage").toByteArray(), m_folder->backCover());

    QCOMPARE(tree()->selectedNode()->key(), QStringLiteral("Node_%1").arg(newId));
    QCOMPARE(tree()->selectedNode()->parent->key(), parentKey);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf : Alien"));
    QVERIFY(find<QPushButton>("btnAddDVD")->isHidden());
    QCOMPARE(m_window->global().editMode, EditMode::Editing);
    QCOMPARE(m_window->global().currentDisc->id(), newId);
    QVERIFY(find<QLineEdit>("txtStudio")->isEnabled());
    // The root node's text carries the disc count, so two discs end it with "(2)".
    QVERIFY(tree()->nodes().root()->text.endsWith("(2)"));
}

// Answering No adds nothing and leaves the typed title and the Add button in place.
void DiscCommandsTest::addDVDAnsweredNoKeepsTheEntry() {
    open();
    Prompts prompts;
    prompts.answer(MsgBoxAnswer::No);
    startEntry("Alien");
    click(find<QPushButton>("btnAddDVD"));
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(m_folder->discCount(), 0);
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), QStringLiteral("Alien"));
    QVERIFY(find<QPushButton>("btnAddDVD")->isVisible());
    QCOMPARE(m_window->global().editMode, EditMode::NewEntry);
}

// The message asks for fewer than 150 characters, so exactly 150 is the shortest title refused. No
// answer is set, because only this refusal is shown and no confirm question follows.
void DiscCommandsTest::titleOf150CharactersIsRefusedAtAdd() {
    open();
    Prompts prompts;
    startEntry(QString(150, u'x'));
    click(find<QPushButton>("btnAddDVD"));
    QCOMPARE(prompts.texts(), QStringList{"Cannot add, DVD Title must have less than 150 characters"});
    QCOMPARE(m_folder->discCount(), 0);
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), QString(150, u'x'));
}

// With back.jpg removed, the add still succeeds and stores the front cover, leaves the back cover
// null and does not recreate the file.
void DiscCommandsTest::missingDefaultCoverStoresNoPicture() {
    QVERIFY(QFile::remove(m_folder->filePath("back.jpg")));
    open();
    Prompts prompts;
    prompts.answer(MsgBoxAnswer::Yes);
    startEntry("Alien");
    click(find<QPushButton>("btnAddDVD"));
    QCOMPARE(m_folder->discCount(), 1);
    const qint32 newId = m_folder->scalar("SELECT max(lngID) FROM Discs").toInt();
    QCOMPARE(m_folder->column(newId, "binFrontImage").toByteArray(), m_folder->frontCover());
    QVERIFY(m_folder->column(newId, "binBackImage").isNull());
    QVERIFY(!QFile::exists(m_folder->filePath("back.jpg")));
    QCOMPARE(endedWithStatus(), -1);
}

// Rows -1 and 4 are seeded directly. After the confirm question, the next message names ID -1, and
// the add is abandoned.
void DiscCommandsTest::addFindsACorruptRow() {
    m_folder->exec("INSERT INTO Discs (lngID, strTitle) VALUES (-1, 'Broken'), (4, 'Brazil')");
    open();
    Prompts prompts;
    prompts.answer(MsgBoxAnswer::Yes);
    startEntry("Alien");
    click(find<QPushButton>("btnAddDVD"));
    QCOMPARE(prompts.texts().mid(1),
             QStringList{"Error: Your database seems to be corrupted, a record was found for ID: -1 "});
    // Alien is not added, so the count stays at the two seeded rows, and Brazil (ID 4) becomes the
    // open disc.
    QCOMPARE(m_folder->discCount(), 2);
    QCOMPARE(m_window->global().currentDisc->id(), 4);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf : Brazil"));
    QCOMPARE(nodeTexts(tree()), (QStringList{"DVD Collection (2)", "Brazil", "Broken"}));
}

// Each row pairs a sort option with one of the ways deleteBy knows.
void DiscCommandsTest::deleteDisc_data() {
    QTest::addColumn<QString>("sortOption");
    QTest::addColumn<QString>("way");
    QTest::newRow("flat, button") << "optNoSort" << "button";
    QTest::newRow("by genre, menu") << "optGenreSort" << "menu";
    QTest::newRow("flat, Delete key in the tree") << "optNoSort" << "key";
}

void DiscCommandsTest::deleteDisc() {
    QFETCH(QString, sortOption);
    QFETCH(QString, way);
    const qint32 keep = m_folder->addDisc("Alien", {{"lngGenre", 1}});
    const qint32 gone = m_folder->addDisc("Brazil", {{"lngGenre", 1}});
    open();
    find<QRadioButton>(sortOption.toLatin1())->click();
    clickDisc(gone);
    Prompts prompts;
    // The first attempt is answered No and must leave both rows, then the second is answered Yes.
    prompts.answer(MsgBoxAnswer::No);
    deleteBy(way);
    QCOMPARE(m_folder->discCount(), 2);
    prompts.answer(MsgBoxAnswer::Yes);
    deleteBy(way);
    QCOMPARE(prompts.messages.size(), 2);
    // messages.at(1) is the second question, the one answered Yes.
    QCOMPARE(prompts.messages.at(1).text,
             QStringLiteral("Delete \"Brazil\" and its covers? This can be undone with Edit > Undo."));
    QCOMPARE(prompts.messages.at(1).caption, QStringLiteral("Deletion Warning"));
    QCOMPARE(prompts.messages.at(1).defaultAnswer, MsgBoxAnswer::No);
    QCOMPARE(m_folder->discCount(), 1);
    // Only Brazil goes. Alien's row must still exist.
    QVERIFY(m_folder->column(keep, "strTitle").isValid());
    QVERIFY(!tree()->nodes().find(QStringLiteral("Node_%1").arg(gone)));
    QVERIFY(!tree()->selectedNode());
    // Deleting keeps the chosen sort option checked.
    QCOMPARE(find<QRadioButton>(sortOption.toLatin1())->isChecked(), true);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf"));
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), QString());
    QVERIFY(!find<QLineEdit>("txtTitle")->isEnabled());
    // Nothing is open to delete now.
    QVERIFY(!find<QPushButton>("btnDelete")->isEnabled());
    QVERIFY(!find<QAction>("mnuDeleteDVD")->isEnabled());
    QCOMPARE(m_window->global().editMode, EditMode::Editing);
}

// Enter answers No to the questions that add a duplicate or delete a DVD,
// with the program's boxes and with the real one.
void DiscCommandsTest::enterAnswersNoToRiskyQuestions() {
    const qint32 alien = m_folder->addDisc("Alien");
    open();
    {
        Prompts prompts;
        prompts.pressEnter();
        // Spaces and lower case still match the seeded "Alien", and the question quotes the
        // trimmed title "alien".
        startEntry(" alien ");
        click(find<QPushButton>("btnAddDVD"));
        QCOMPARE(prompts.texts(), QStringList{"A DVD titled \"alien\" is already in the "
                                              "collection. Add another one?"});
        QCOMPARE(prompts.messages.first().defaultAnswer, MsgBoxAnswer::No);
        QCOMPARE(m_folder->discCount(), 1);
        QCOMPARE(m_window->global().editMode, EditMode::NewEntry);

        // Clicking a disc gives up the entry, as clickDuringEntryGivesItUp shows, so Alien becomes
        // the open disc to delete.
        clickDisc(alien);
        // Clearing drops the earlier message so the size check below counts only the delete
        // question.
        prompts.clear();
        prompts.pressEnter();
        click(find<QPushButton>("btnDelete"));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(m_folder->discCount(), 1);
    }
    // The real box, Enter pressed on it.
    QString shown;
    // A zero timer fires once the modal box's own event loop is running, because the click below
    // does not return until the box closes. If no box is up, shown stays empty and the startsWith
    // check fails.
    QTimer::singleShot(0, this, [&shown] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        // qt_msgbox_label is the object name of QMessageBox's text label.
        shown = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    click(find<QPushButton>("btnDelete"));
    QVERIFY(shown.startsWith(QStringLiteral("Delete \"Alien\"")));
    QCOMPARE(m_folder->discCount(), 1);
    QCOMPARE(m_window->global().currentDisc->id(), alien);
}

// Delete DVD is unavailable, and says why, when there is no DVD it would
// delete: with nothing open, during a new entry, and with the open DVD hidden
// by a find. The Delete key then does nothing either.
void DiscCommandsTest::deleteIsUnavailableWithoutADVDToDelete() {
    const qint32 alien = m_folder->addDisc("Alien");
    const qint32 heat = m_folder->addDisc("Heat");
    open();
    Prompts prompts;
    auto* button = find<QPushButton>("btnDelete");
    auto* item = find<QAction>("mnuDeleteDVD");
    // Both controls must be disabled and share one tooltip that contains the reason.
    auto unavailable = [&](const QString& why) {
        QVERIFY(!button->isEnabled());
        QVERIFY(!item->isEnabled());
        QVERIFY2(button->toolTip().contains(why), qPrintable(button->toolTip()));
        QCOMPARE(item->toolTip(), button->toolTip());
    };
    unavailable("No DVD is open");
    tree()->setFocus();
    // With nothing open, Delete in the tree must raise no question.
    QTest::keyClick(tree(), Qt::Key_Delete);
    QVERIFY(prompts.messages.isEmpty());

    clickDisc(heat);
    QVERIFY(button->isEnabled());
    QVERIFY(item->isEnabled());
    QVERIFY(button->toolTip().contains("Heat"));

    // A find that hides the open DVD.
    auto* findBox = find<QLineEdit>("txtFind");
    click(findBox);
    QTest::keyClicks(findBox, "alien");
    // The two texts are the root and Alien, so the find hides Heat, the open disc.
    QCOMPARE(nodeTexts(tree()).size(), 2);
    unavailable("find");
    tree()->setFocus();
    QTest::keyClick(tree(), Qt::Key_Delete);
    // A disabled QAction ignores trigger, so the menu path must also ask nothing.
    find<QAction>("mnuDeleteDVD")->trigger();
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(m_folder->discCount(), 2);

    // With the find active, the highlighted open DVD is deleted.
    clickDisc(alien);
    QVERIFY(button->isEnabled());
    prompts.answer(MsgBoxAnswer::Yes);
    tree()->setFocus();
    QTest::keyClick(tree(), Qt::Key_Delete);
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(m_folder->discCount(), 1);
    // After the delete nothing is open, so the reason returns to "No DVD is open".
    unavailable("No DVD is open");

    // A new entry also leaves nothing to delete.
    click(find<QPushButton>("btnNew"));
    unavailable("No DVD is open");
    QCOMPARE(m_folder->discCount(), 1);
}

// First Delete is clicked with nothing open, then with a genre node selected. Neither is a DVD, so
// no question is asked and the row survives.
void DiscCommandsTest::deleteWithoutADVDNodeAsksNothing() {
    m_folder->addDisc("Alien", {{"lngGenre", 1}});
    open();
    Prompts prompts;
    click(find<QPushButton>("btnDelete"));
    find<QRadioButton>("optGenreSort")->click();
    clickTreeNode(tree(), tree()->nodes().find("Action"));
    click(find<QPushButton>("btnDelete"));
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(m_folder->discCount(), 1);
}

// Clicking a disc during a new entry drops the typed title, hides Add and loads Brazil for
// editing.
void DiscCommandsTest::clickDuringEntryGivesItUp() {
    const qint32 id = m_folder->addDisc("Brazil");
    open();
    startEntry("Alien");
    clickDisc(id);
    QVERIFY(find<QPushButton>("btnAddDVD")->isHidden());
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), QStringLiteral("Brazil"));
    QCOMPARE(m_folder->discCount(), 1);
    QCOMPARE(m_window->global().editMode, EditMode::Editing);
}

REELBOX_TEST_MAIN(DiscCommandsTest)
#include "tst_disccommands.moc"
