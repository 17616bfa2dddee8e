// Clicking a DVD in the tree loads it and shows it on the page of the selected tab.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>

using namespace WindowDriver;

class ShowDVDTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder = std::make_unique<ProgramFolder>(); }
    // The window is reset before the folder, the reverse of the order in which they were made.
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }

    void clickShowsGeneralPageAndWritesNothing();
    void generalPageTexts_data();
    void generalPageTexts();
    void starsFollowTheReview_data();
    void starsFollowTheReview();
    void lookupIdMissingFromItsListIsKept();
    void otherPagesFilledWhenTheirTabIsClicked();
    void discFormatZeroLeavesTheOptions();
    void oldRowGetsDefaultCoversOnItsNextWrite();
    void clickOnCategoryChangesNothing();
    void sortChangeReopensSelectedDVD();
    void staleTemporaryPictureIsRemoved();
    void arrowKeysInTheTreeShowTheDVD();
    void showingAnyKindOfDVDWritesNothing_data();
    void showingAnyKindOfDVDWritesNothing();

private:
    // Starts a window on the folder's rows and keeps it in m_window. clickDisc, find and text all
    // go through m_window, so open() must run before any of them.
    MainWindow& open() {
        m_window = WindowDriver::openWindow(m_folder->path());
        return *m_window;
    }
    void clickDisc(qint32 id) { WindowDriver::clickDisc(*m_window, id); }
    // Looks up a control by object name in the window that open() made.
    template <typename T> T* find(const char* name) { return control<T>(m_window.get(), name); }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

// One row with a value in most General-page columns and both covers, to check every editor on that
// page at once.
void ShowDVDTest::clickShowsGeneralPageAndWritesNothing() {
    const qint32 id = m_folder->addDisc(
        "Alien", {{"lngGenre", 3}, {"lngRegion", 2}, {"lngRating", 3}, {"lngCaseType", 2}, {"lngCurrentLocation", 1},
                  {"datMovieYear", 28856.0}, {"strStudio", "Fox"}, {"strDirector", "Scott"},
                  {"strLocationPurchased", "Market"}, {"intRunningTime", 7020}, {"memSummary", ""},
                  {"binFrontImage", QByteArray("x")}, {"binBackImage", QByteArray("y")}});
    open();
    // The counter is read after open(), so the final comparison covers only what the click wrote,
    // not what start-up wrote.
    const quint32 changes = m_folder->fileChangeCounter();
    clickDisc(id);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf : Alien"));
    QCOMPARE(text("txtTitle"), QStringLiteral("Alien"));
    QCOMPARE(find<QComboBox>("cboGenre")->currentText(), QStringLiteral("Drama"));
    QCOMPARE(find<QComboBox>("cboRegion")->currentText(), QStringLiteral("Region 2"));
    QCOMPARE(find<QComboBox>("cboRating")->currentText(), QStringLiteral("R"));
    QCOMPARE(find<QComboBox>("cboCaseType")->currentText(), QStringLiteral("Snapper"));
    QCOMPARE(find<QComboBox>("cboCurrentLocation")->currentText(), QStringLiteral("Shelf"));
    // The movie-year editor shows only the year of the stored date value.
    QCOMPARE(text("txtMovieYear"), QStringLiteral("1979"));
    // DVD release and purchase date were never set, so both editors stay empty rather than showing
    // a zero date.
    QCOMPARE(text("txtDVDRelease"), QString());
    QCOMPARE(text("txtDatePurchased"), QString());
    QCOMPARE(text("txtStudio"), QStringLiteral("Fox"));
    QCOMPARE(text("txtDirector"), QStringLiteral("Scott"));
    QCOMPARE(text("txtLocationPurchased"), QStringLiteral("Market"));
    // 7020 s splits as 1 × 3600 + 57 × 60 + 0, giving 1:57:00.
    QCOMPARE(text("txtRunningTime"), QStringLiteral("1:57:00"));
    QVERIFY(find<QLineEdit>("txtDirector")->isEnabled());
    // Showing a DVD leaves the window in Editing mode. The counter check that follows shows that
    // this mode alone writes nothing.
    QCOMPARE(m_window->global().editMode, EditMode::Editing);
    QCOMPARE(m_folder->fileChangeCounter(), changes);
}

// Each row stores one column of a fresh DVD, shows it, and expects that exact text in the named
// editor.
void ShowDVDTest::generalPageTexts_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("shown");
    // Running time is seconds split into h:mm:ss. Hours are neither padded nor capped, so 32767 s
    // = 9 × 3600 + 6 × 60 + 7 gives 9:06:07.
    QTest::newRow("59 s") << "intRunningTime" << QVariant(59) << "txtRunningTime" << "0:00:59";
    QTest::newRow("3601 s") << "intRunningTime" << QVariant(3601) << "txtRunningTime" << "1:00:01";
    QTest::newRow("5400 s") << "intRunningTime" << QVariant(5400) << "txtRunningTime" << "1:30:00";
    QTest::newRow("32767 s") << "intRunningTime" << QVariant(32767) << "txtRunningTime" << "9:06:07";
    // The negative rows fix where the minus sign lands: a whole negative hour shows as -1:00:00,
    // and under a minute the sign stays on the seconds.
    QTest::newRow("-3600 s") << "intRunningTime" << QVariant(-3600) << "txtRunningTime" << "-1:00:00";
    QTest::newRow("-59 s") << "intRunningTime" << QVariant(-59) << "txtRunningTime" << "0:00:-59";
    // Cost is held in ten-thousandths and shown after "$ " with trailing zeros dropped. 125000 /
    // 10000 gives 12.5, and 200000 gives 20.
    QTest::newRow("cost") << "curCost" << QVariant(125000) << "txtCost" << "$ 12.5";
    QTest::newRow("whole cost") << "curCost" << QVariant(200000) << "txtCost" << "$ 20";
    QTest::newRow("no cost") << "curCost" << QVariant(0) << "txtCost" << "$ 0";
    QTest::newRow("negative cost") << "curCost" << QVariant(-199900) << "txtCost" << "$ -19.99";
    // The year editors show only the year of a date value, and a date before 1900 is stored as a
    // negative value.
    QTest::newRow("1999") << "datDVDRelease" << QVariant(36161.0) << "txtDVDRelease" << "1999";
    QTest::newRow("year before 1900") << "datMovieYear" << QVariant(-1461.0) << "txtMovieYear" << "1895";
    // A whole date value shows the date alone. The 0.75 fraction adds the time of day 18:00:00.
    QTest::newRow("date") << "datDatePurchased" << QVariant(45292.0) << "txtDatePurchased" << "1/1/2024";
    QTest::newRow("date and time") << "datDatePurchased" << QVariant(45292.75) << "txtDatePurchased"
                                   << "1/1/2024 18:00:00";
}

void ShowDVDTest::generalPageTexts() {
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, editor);
    QFETCH(QString, shown);
    const qint32 id = m_folder->addDisc("Alien", {{column, value}});
    open();
    clickDisc(id);
    // Editor names are ASCII, so their Latin-1 bytes serve as the object name that text() looks
    // up.
    QCOMPARE(text(editor.toLatin1()), shown);
}

void ShowDVDTest::starsFollowTheReview_data() {
    QTest::addColumn<int>("review");
    for (int n : {0, 3, 5})
        QTest::addRow("%d stars", n) << n;
}

void ShowDVDTest::starsFollowTheReview() {
    QFETCH(int, review);
    const qint32 id = m_folder->addDisc("Alien", {{"bytUserReview", review}});
    open();
    clickDisc(id);
    // Star i is visible exactly when i < review, so 3 shows stars 0 to 2 and hides 3 and 4.
    // isVisibleTo judges each star against the window rather than the screen.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(find<QLabel>(QStringLiteral("picStar(%1)").arg(i).toLatin1())->isVisibleTo(m_window.get()),
                 i < review);
}

void ShowDVDTest::lookupIdMissingFromItsListIsKept() {
    // Genre 5 and rating -2 match no entry in their lists.
    const qint32 id = m_folder->addDisc("Alien", {{"lngGenre", 5}, {"lngRating", -2}});
    open();
    clickDisc(id);
    // An id with no list entry leaves the box with no selection. Showing the DVD does not
    // overwrite the stored ids, as the two column reads confirm.
    QCOMPARE(find<QComboBox>("cboGenre")->currentIndex(), -1);
    QCOMPARE(find<QComboBox>("cboRating")->currentIndex(), -1);
    QCOMPARE(m_folder->column(id, "lngGenre").toInt(), 5);
    QCOMPARE(m_folder->column(id, "lngRating").toInt(), -2);
}

// The pages other than General are filled only when their tab is clicked. This row sets one value
// on each of those pages.
void ShowDVDTest::otherPagesFilledWhenTheirTabIsClicked() {
    const qint32 id = m_folder->addDisc(
        "Alien", {{"blnWidescreen", true}, {"dblRatio", 1.85}, {"blnNTSCPAL", false}, {"blnFrench", true},
                  {"blnDTS", true}, {"blnStarBios", true}, {"bytDiscFormat", 2}, {"memSummary", "Line 1\nLine 2"}});
    open();
    clickDisc(id);
    // Tab 2 holds the picture format, TV system, language and sound options.
    clickTab(*m_window, 2);
    QVERIFY(find<QCheckBox>("chkWidescreen")->isChecked());
    // Only widescreen was set, so full frame stays unchecked.
    QVERIFY(!find<QCheckBox>("chkFullFrame")->isChecked());
    QCOMPARE(text("txtRatio"), QStringLiteral("1.85"));
    // blnNTSCPAL false selects the PAL option.
    QVERIFY(find<QRadioButton>("optPAL")->isChecked());
    QVERIFY(find<QCheckBox>("chkFrench")->isChecked());
    QVERIFY(find<QCheckBox>("chkDTS")->isChecked());
    clickTab(*m_window, 3);
    QVERIFY(find<QCheckBox>("chkBios")->isChecked());
    // bytDiscFormat 2 selects the dual-sided option.
    QVERIFY(find<QRadioButton>("optDualSided")->isChecked());
    clickTab(*m_window, 1);
    // Tab 1 opens on the front cover. With no cover stored in this row, a picture is still shown.
    QCOMPARE(find<QLabel>("lblCover")->text(), QStringLiteral("Front Cover"));
    QVERIFY(!find<QLabel>("imgTmp")->pixmap().isNull());
    QCOMPARE(find<QPlainTextEdit>("txtSummary")->toPlainText(), QStringLiteral("Line 1\nLine 2"));
    // Checking the option buttons while filling the page must not write back, so the stored flag
    // and format keep their values.
    QCOMPARE(m_folder->column(id, "blnNTSCPAL").toInt(), 0);
    QCOMPARE(m_folder->column(id, "bytDiscFormat").toInt(), 2);
}

void ShowDVDTest::discFormatZeroLeavesTheOptions() {
    const qint32 flipper = m_folder->addDisc("Alien", {{"bytDiscFormat", 3}});
    const qint32 unset = m_folder->addDisc("Brazil");
    open();
    // The format page is already open, so each click on a DVD refills it at once.
    clickTab(*m_window, 3);
    clickDisc(flipper);
    QVERIFY(find<QRadioButton>("optFlipper")->isChecked());
    // Format 0 selects no option, so the flipper option left by the previous DVD stays checked and
    // nothing is written for the unset DVD.
    clickDisc(unset);
    QVERIFY(find<QRadioButton>("optFlipper")->isChecked());
    QCOMPARE(m_folder->column(unset, "bytDiscFormat").toInt(), 0);
}

// Shown with the default covers and an empty summary; they reach the file
// with the DVD's first edit, not by opening it or leaving it.
void ShowDVDTest::oldRowGetsDefaultCoversOnItsNextWrite() {
    const qint32 old = m_folder->addDisc("Alien");
    const qint32 other = m_folder->addDisc("Brazil");
    open();
    clickDisc(old);
    clickTab(*m_window, 1);
    QVERIFY(!find<QLabel>("imgTmp")->pixmap().isNull());
    // Leaving the DVD and coming back does not store the defaults it was shown with.
    clickDisc(other);
    clickDisc(old);
    QVERIFY(m_folder->column(old, "binFrontImage").isNull());
    QVERIFY(m_folder->column(old, "memSummary").isNull());
    // Typing into the studio box and tabbing out is the first edit. It writes the studio and, with
    // it, the default covers and the empty summary.
    clickTab(*m_window, 0);
    QLineEdit* studio = find<QLineEdit>("txtStudio");
    studio->setFocus();
    QTest::keyClicks(studio, "Fox");
    QTest::keyClick(studio, Qt::Key_Tab);
    QCOMPARE(m_folder->column(old, "strStudio").toString(), QStringLiteral("Fox"));
    QCOMPARE(m_folder->column(old, "binFrontImage").toByteArray(), m_folder->frontCover());
    QCOMPARE(m_folder->column(old, "binBackImage").toByteArray(), m_folder->backCover());
    QCOMPARE(m_folder->column(old, "memSummary").toString(), QStringLiteral(""));
}

void ShowDVDTest::clickOnCategoryChangesNothing() {
    const qint32 id = m_folder->addDisc("Alien", {{"lngGenre", 1}});
    open();
    // In genre order the tree has a node for each genre, so there are category nodes to click.
    control<QRadioButton>(m_window.get(), "optGenreSort")->click();
    clickDisc(id);
    DiscTree* tree = m_window->controls().tree;
    // Clicking a category and then the root selects nodes that are not DVDs. The DVD shown before
    // stays current and on screen.
    clickTreeNode(tree, tree->nodes().find("Comedy"));
    clickTreeNode(tree, tree->nodes().root());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf : Alien"));
    QCOMPARE(text("txtTitle"), QStringLiteral("Alien"));
    QCOMPARE(m_window->global().currentDisc->id(), id);
}

void ShowDVDTest::sortChangeReopensSelectedDVD() {
    m_folder->addDisc("Alien", {{"lngGenre", 1}});
    const qint32 id = m_folder->addDisc("Brazil", {{"lngGenre", 2}, {"strStudio", "Universal"}});
    open();
    clickDisc(id);
    // Changing the sort rebuilds the tree, and the shown DVD is selected again under its new
    // parent. Here genre 2 files it under Comedy.
    find<QRadioButton>("optGenreSort")->click();
    DiscTree* tree = m_window->controls().tree;
    // DVD nodes are keyed "Node_" followed by the DVD's id.
    QCOMPARE(tree->selectedNode()->key(), QStringLiteral("Node_%1").arg(id));
    QCOMPARE(tree->selectedNode()->parent->key(), QStringLiteral("Comedy"));
    QCOMPARE(text("txtStudio"), QStringLiteral("Universal"));
    // With a category selected, a sort change selects no node at all, yet the current DVD and its
    // page are kept.
    clickTreeNode(tree, tree->nodes().find("Drama"));
    find<QRadioButton>("optRatingSort")->click();
    QVERIFY(!tree->selectedNode());
    QCOMPARE(m_window->global().currentDisc->id(), id);
    QCOMPARE(text("txtStudio"), QStringLiteral("Universal"));
}

void ShowDVDTest::staleTemporaryPictureIsRemoved() {
    const qint32 id = m_folder->addDisc("Alien");
    // A leftover TempPic.jpg is made in the folder before start, and showing the cover page must
    // remove it.
    QFile stale(m_folder->filePath("TempPic.jpg"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    open();
    clickDisc(id);
    clickTab(*m_window, 1);
    QVERIFY(!QFile::exists(m_folder->filePath("TempPic.jpg")));
}

void ShowDVDTest::arrowKeysInTheTreeShowTheDVD() {
    m_folder->addDisc("Alien", {{"strStudio", "Fox"}});
    m_folder->addDisc("Brazil", {{"strStudio", "Universal"}});
    open();
    DiscTree* tree = m_window->controls().tree;
    clickTreeNode(tree, tree->nodes().root());
    // From the root, Down reaches Alien and a second Down reaches Brazil. Each arrow key shows its
    // DVD as a click would, title included.
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(text("txtStudio"), QStringLiteral("Fox"));
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(text("txtStudio"), QStringLiteral("Universal"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf : Brazil"));
}

// Every page shows the DVD, reached by the mouse and by the keyboard, and the
// window is closed: the file keeps every byte.
void ShowDVDTest::showingAnyKindOfDVDWritesNothing_data() {
    QTest::addColumn<QVariantMap>("columns");
    // Every column the pages show holds a value. The loop below adds each option flag set to true.
    QVariantMap full{{"lngGenre", 3},
                     {"lngRegion", 2},
                     {"lngRating", 3},
                     {"lngCaseType", 2},
                     {"lngCurrentLocation", 1},
                     {"bytUserReview", 4},
                     {"datMovieYear", 28856.0},
                     {"datDVDRelease", 36526.0},
                     {"datDatePurchased", 36600.0},
                     {"curCost", 199900},
                     {"strStudio", "Fox"},
                     {"strDirector", "Scott"},
                     {"strLocationPurchased", "Market"},
                     {"dblRatio", 2.35},
                     {"intRunningTime", 7020},
                     {"blnNTSCPAL", true},
                     {"bytDiscFormat", 3},
                     {"memSummary", "Line 1\nLine 2"},
                     {"binFrontImage", ProgramFolder().frontCover()},
                     {"binBackImage", ProgramFolder().backCover()}};
    for (const char* flag : {"blnWidescreen",    "blnFullFrame",
                             "blnPanScan",       "bln169",
                             "blnEnglish",       "blnFrench",
                             "blnGerman",        "blnSpanish",
                             "blnPortugese",     "blnJapanese",
                             "blnChinese",       "blnSubtitleOther",
                             "blnStereo",        "blnDolbySurround",
                             "blnDolbyProLogic", "blnDD51",
                             "blnDDEx",          "blnDTS",
                             "blnSDDS",          "blnAudioOther",
                             "blnSceneAccess",   "blnAnimatedMenus",
                             "blnMakingOf",      "blnCommentary",
                             "blnDeletedScenes", "blnTheatricalTrailer",
                             "blnStarBios",      "blnDVDRom"})
        full.insert(QString::fromLatin1(flag), true);
    QTest::newRow("every value set") << full;
    // Only the title is set, so the summary and both covers stay null.
    QTest::newRow("old row: no summary, no covers") << QVariantMap();
    // Ids outside every lookup list, with an empty rather than null summary.
    QTest::newRow("ids the lists do not know")
        << QVariantMap{{"lngGenre", 99},    {"lngRegion", -1},         {"lngRating", -2},
                       {"lngCaseType", 42}, {"lngCurrentLocation", 9}, {"memSummary", ""}};
    QTest::newRow("PAL, dual layer") << QVariantMap{{"blnNTSCPAL", false}, {"bytDiscFormat", 1}};
    QTest::newRow("NTSC, dual sided") << QVariantMap{{"blnNTSCPAL", true}, {"bytDiscFormat", 2}};
    // Format 7 and review 9 are out of range. The front cover is bytes that are no picture, and
    // the back cover is empty.
    QTest::newRow("format out of range, damaged covers")
        << QVariantMap{{"bytDiscFormat", 7},
                       {"bytUserReview", 9},
                       {"binFrontImage", QByteArray("not a picture")},
                       {"binBackImage", QByteArray()}};
}

void ShowDVDTest::showingAnyKindOfDVDWritesNothing() {
    QFETCH(QVariantMap, columns);
    const qint32 id = m_folder->addDisc("Alien", columns);
    // A second DVD gives the mouse and the arrow keys somewhere to move to and back from.
    const qint32 other = m_folder->addDisc("Zulu", {{"strStudio", "Universal"}});
    open();
    // The bytes are taken after open(), so anything start-up writes is outside the comparison.
    const QByteArray before = m_folder->fileBytes();
    DiscTree* tree = m_window->controls().tree;
    auto* tabs = find<QTabBar>("tabMain");
    // On each tab, the DVD is reached by a click, left by a click on the other DVD, reached with
    // Up, left with Down and reached with Up again. Every page is therefore filled by both mouse
    // and keyboard.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        clickDisc(id);
        clickTab(*m_window, tab);
        QCOMPARE(m_window->global().currentDisc->id(), id);
        clickDisc(other);
        // Focus goes to the tree so that the key clicks move its selection.
        tree->setFocus();
        // Up from Zulu must land on Alien, and Down must go back to Zulu, as the id checks
        // require.
        QTest::keyClick(tree, Qt::Key_Up);
        QCOMPARE(m_window->global().currentDisc->id(), id);
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(m_window->global().currentDisc->id(), other);
        QTest::keyClick(tree, Qt::Key_Up);
    }
    QVERIFY(m_folder->fileBytes() == before);
    // close() must return true, and closing writes nothing either.
    QVERIFY(m_window->close());
    QVERIFY(m_folder->fileBytes() == before);
}

REELBOX_TEST_MAIN(ShowDVDTest)
#include "tst_showdvd.moc"
