// New DVD, Add DVD and Delete DVD from the buttons and the File menu.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace WindowDriver;

class DiscCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder = std::make_unique<ProgramFolder>(); }
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }

    void newDVDClosesTheCurrentOneAndOpensTheEntry();
    void addDVD_data();
    void addDVD();
    void addDVDAnsweredNoKeepsTheEntry();
    void titleOf150CharactersIsRefusedAtAdd();
    void missingDefaultCoverStoresNoPicture();
    void addFindsACorruptRow();
    void deleteDVD_data();
    void deleteDVD();
    void deleteWithoutADVDNodeAsksNothing();
    void clickDuringEntryGivesItUp();

private:
    frmMain& open() {
        m_window = WindowDriver::openWindow(m_folder->path());
        return *m_window;
    }
    DiscTree* tree() { return m_window->controls().treDiscs; }
    void clickDisc(qint32 lngID) { WindowDriver::clickDisc(*m_window, lngID); }
    template <typename T> T* find(const char* name) { return control<T>(m_window.get(), name); }
    void startEntry(const QString& strTitle) {
        click(find<QPushButton>("btnNew"));
        click(find<QLineEdit>("txtTitle"));
        QTest::keyClicks(find<QLineEdit>("txtTitle"), strTitle);
    }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<frmMain> m_window;
};

void DiscCommandsTest::newDVDClosesTheCurrentOneAndOpensTheEntry() {
    const qint32 lngID = m_folder->addDisc("Alien", {{"strStudio", "Fox"}});
    open();
    clickDisc(lngID);
    find<QAction>("mnuNewDVD")->trigger();
    QCOMPARE(m_window->global().editMode, EditMode::NewEntry);
    QVERIFY(!m_window->global().currentDVD->isOpen());
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), QString());
    QCOMPARE(find<QLineEdit>("txtStudio")->text(), QString());
    QVERIFY(find<QLineEdit>("txtTitle")->isEnabled());
    QVERIFY(!find<QLineEdit>("txtStudio")->isEnabled());
    QVERIFY(!find<QRadioButton>("optGenreSort")->isEnabled());
    QVERIFY(find<QWidget>("fraSort")->isEnabled());
    QVERIFY(find<QPushButton>("btnAddDVD")->isVisible());
    QVERIFY(!find<QPushButton>("btnAddDVD")->isEnabled());
    QVERIFY(!tree()->selectedNode());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf : Alien"));
    QVERIFY(m_folder->column(lngID, "binFrontImage").isNull()); // showing it wrote nothing
    click(find<QPushButton>("btnNew"));
    QCOMPARE(m_window->global().editMode, EditMode::NewEntry);
}

void DiscCommandsTest::addDVD_data() {
    QTest::addColumn<QString>("sortOption");
    QTest::addColumn<QString>("parentKey");
    QTest::newRow("flat") << "optNoSort" << "Collection";
    QTest::newRow("by genre") << "optGenreSort" << "No Genre";
}

void DiscCommandsTest::addDVD() {
    QFETCH(QString, sortOption);
    QFETCH(QString, parentKey);
    m_folder->addDisc("Brazil", {{"lngGenre", 1}});
    open();
    find<QRadioButton>(sortOption.toLatin1())->click();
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

    QCOMPARE(m_folder->discCount(), 2);
    const qint32 newId = m_folder->scalar("SELECT max(lngID) FROM Discs").toInt();
    const QVariantMap row = m_folder->row(newId);
    QCOMPARE(row["strTitle"].toString(), QStringLiteral("Alien"));
    QCOMPARE(row["strStudio"], QVariant(QString("")));
    QCOMPARE(row["memSummary"], QVariant(QString("")));
    QCOMPARE(row["datMovieYear"].toDouble(), 0.0);
    QCOMPARE(row["lngGenre"].toInt(), 0);
    QCOMPARE(m_folder->column(newId, "binFrontImage").toByteArray(), m_folder->frontCover());
    QCOMPARE(m_folder->column(newId, "binBackImage").toByteArray(), m_folder->backCover());

    QCOMPARE(tree()->selectedNode()->key(), QStringLiteral("Node_%1").arg(newId));
    QCOMPARE(tree()->selectedNode()->parent->key(), parentKey);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf : Alien"));
    QVERIFY(find<QPushButton>("btnAddDVD")->isHidden());
    QCOMPARE(m_window->global().editMode, EditMode::Editing);
    QCOMPARE(m_window->global().currentDVD->lngID(), newId);
    QVERIFY(find<QLineEdit>("txtStudio")->isEnabled());
    QVERIFY(tree()->nodes().root()->text.endsWith("(2)"));
}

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

void DiscCommandsTest::titleOf150CharactersIsRefusedAtAdd() {
    open();
    Prompts prompts;
    startEntry(QString(150, u'x'));
    click(find<QPushButton>("btnAddDVD"));
    QCOMPARE(prompts.texts(), QStringList{"Cannot add, DVD Title must have less than 150 characters"});
    QCOMPARE(m_folder->discCount(), 0);
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), QString(150, u'x'));
}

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

void DiscCommandsTest::addFindsACorruptRow() {
    m_folder->exec("INSERT INTO Discs (lngID, strTitle) VALUES (-1, 'Broken'), (4, 'Brazil')");
    open();
    Prompts prompts;
    prompts.answer(MsgBoxAnswer::Yes);
    startEntry("Alien");
    click(find<QPushButton>("btnAddDVD"));
    QCOMPARE(prompts.texts().mid(1),
             QStringList{"Error: Your database seems to be corrupted, a record was found for ID: -1 "});
    QCOMPARE(m_folder->discCount(), 2);
    QCOMPARE(m_window->global().currentDVD->lngID(), 4);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf : Brazil"));
    QCOMPARE(nodeTexts(tree()), (QStringList{"DVD Collection (2)", "Brazil", "Broken"}));
}

void DiscCommandsTest::deleteDVD_data() {
    QTest::addColumn<QString>("sortOption");
    QTest::addColumn<bool>("useMenu");
    QTest::newRow("flat, button") << "optNoSort" << false;
    QTest::newRow("by genre, menu") << "optGenreSort" << true;
}

void DiscCommandsTest::deleteDVD() {
    QFETCH(QString, sortOption);
    QFETCH(bool, useMenu);
    const qint32 keep = m_folder->addDisc("Alien", {{"lngGenre", 1}});
    const qint32 gone = m_folder->addDisc("Brazil", {{"lngGenre", 1}});
    open();
    find<QRadioButton>(sortOption.toLatin1())->click();
    clickDisc(gone);
    Prompts prompts;
    auto remove = [&] { useMenu ? find<QAction>("mnuDeleteDVD")->trigger() : click(find<QPushButton>("btnDelete")); };
    prompts.answer(MsgBoxAnswer::No);
    remove();
    QCOMPARE(m_folder->discCount(), 2);
    prompts.answer(MsgBoxAnswer::Yes);
    remove();
    QCOMPARE(prompts.messages.size(), 2);
    QCOMPARE(prompts.messages.at(1).text,
             QStringLiteral("Are you sure you want to delete this DVD?"));
    QCOMPARE(prompts.messages.at(1).caption, QStringLiteral("Deletion Warning"));
    QCOMPARE(m_folder->discCount(), 1);
    QVERIFY(m_folder->column(keep, "strTitle").isValid());
    QVERIFY(!tree()->nodes().find(QStringLiteral("Node_%1").arg(gone)));
    QVERIFY(!tree()->selectedNode());
    QCOMPARE(find<QRadioButton>(sortOption.toLatin1())->isChecked(), true);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf"));
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), QString());
    QVERIFY(!find<QLineEdit>("txtTitle")->isEnabled());
    QVERIFY(find<QPushButton>("btnDelete")->isEnabled());
    QCOMPARE(m_window->global().editMode, EditMode::Editing);
}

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

void DiscCommandsTest::clickDuringEntryGivesItUp() {
    const qint32 lngID = m_folder->addDisc("Brazil");
    open();
    startEntry("Alien");
    clickDisc(lngID);
    QVERIFY(find<QPushButton>("btnAddDVD")->isHidden());
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), QStringLiteral("Brazil"));
    QCOMPARE(m_folder->discCount(), 1);
    QCOMPARE(m_window->global().editMode, EditMode::Editing);
}

REELBOX_TEST_MAIN(DiscCommandsTest)
#include "tst_disccommands.moc"
