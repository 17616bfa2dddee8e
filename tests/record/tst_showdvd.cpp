// Clicking a DVD in the tree loads it and shows it on the page of the selected tab.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace WindowDriver;

class ShowDVDTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder = std::make_unique<ProgramFolder>(); }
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

private:
    frmMain& open() {
        m_window = startProgram(m_folder->path());
        if (!m_window)
            qFatal("the window did not open");
        m_window->show();
        return *m_window;
    }
    void clickDisc(qint32 lngID) { WindowDriver::clickDisc(*m_window, lngID); }
    template <typename T> T* find(const char* strName) { return control<T>(m_window.get(), strName); }
    QString text(const char* strName) { return find<QLineEdit>(strName)->text(); }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<frmMain> m_window;
};

void ShowDVDTest::clickShowsGeneralPageAndWritesNothing() {
    const qint32 lngID = m_folder->addDisc(
        "Alien", {{"lngGenre", 3}, {"lngRegion", 2}, {"lngRating", 3}, {"lngCaseType", 2}, {"lngCurrentLocation", 1},
                  {"datMovieYear", 28856.0}, {"strStudio", "Fox"}, {"strDirector", "Scott"},
                  {"strLocationPurchased", "Market"}, {"intRunningTime", 7020}, {"memSummary", ""},
                  {"binFrontImage", QByteArray("x")}, {"binBackImage", QByteArray("y")}});
    open();
    const quint32 lngChanges = m_folder->fileChangeCounter();
    clickDisc(lngID);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf : Alien"));
    QCOMPARE(text("txtTitle"), QStringLiteral("Alien"));
    QCOMPARE(find<QComboBox>("cboGenre")->currentText(), QStringLiteral("Drama"));
    QCOMPARE(find<QComboBox>("cboRegion")->currentText(), QStringLiteral("Region 2"));
    QCOMPARE(find<QComboBox>("cboRating")->currentText(), QStringLiteral("R"));
    QCOMPARE(find<QComboBox>("cboCaseType")->currentText(), QStringLiteral("Snapper"));
    QCOMPARE(find<QComboBox>("cboCurrentLocation")->currentText(), QStringLiteral("Shelf"));
    QCOMPARE(text("txtMovieYear"), QStringLiteral("1979"));
    QCOMPARE(text("txtDVDRelease"), QString());
    QCOMPARE(text("txtDatePurchased"), QString());
    QCOMPARE(text("txtStudio"), QStringLiteral("Fox"));
    QCOMPARE(text("txtDirector"), QStringLiteral("Scott"));
    QCOMPARE(text("txtLocationPurchased"), QStringLiteral("Market"));
    QCOMPARE(text("txtRunningTime"), QStringLiteral("1:57:00"));
    QVERIFY(find<QLineEdit>("txtDirector")->isEnabled());
    QCOMPARE(m_window->global().intEditMode, qint16(2));
    QCOMPARE(m_folder->fileChangeCounter(), lngChanges);
}

void ShowDVDTest::generalPageTexts_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("shown");
    QTest::newRow("59 s") << "intRunningTime" << QVariant(59) << "txtRunningTime" << "0:00:59";
    QTest::newRow("3601 s") << "intRunningTime" << QVariant(3601) << "txtRunningTime" << "1:00:01";
    QTest::newRow("5400 s") << "intRunningTime" << QVariant(5400) << "txtRunningTime" << "1:30:00";
    QTest::newRow("32767 s") << "intRunningTime" << QVariant(32767) << "txtRunningTime" << "9:06:07";
    QTest::newRow("-3600 s") << "intRunningTime" << QVariant(-3600) << "txtRunningTime" << "-1:00:00";
    QTest::newRow("-59 s") << "intRunningTime" << QVariant(-59) << "txtRunningTime" << "0:00:-59";
    QTest::newRow("cost") << "curCost" << QVariant(125000) << "txtCost" << "$ 12.5";
    QTest::newRow("whole cost") << "curCost" << QVariant(200000) << "txtCost" << "$ 20";
    QTest::newRow("no cost") << "curCost" << QVariant(0) << "txtCost" << "$ 0";
    QTest::newRow("negative cost") << "curCost" << QVariant(-199900) << "txtCost" << "$ -19.99";
    QTest::newRow("1999") << "datDVDRelease" << QVariant(36161.0) << "txtDVDRelease" << "1999";
    QTest::newRow("year before 1900") << "datMovieYear" << QVariant(-1461.0) << "txtMovieYear" << "1895";
    QTest::newRow("date") << "datDatePurchased" << QVariant(45292.0) << "txtDatePurchased" << "1/1/2024";
    QTest::newRow("date and time") << "datDatePurchased" << QVariant(45292.75) << "txtDatePurchased"
                                   << "1/1/2024 18:00:00";
}

void ShowDVDTest::generalPageTexts() {
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, editor);
    QFETCH(QString, shown);
    const qint32 lngID = m_folder->addDisc("Alien", {{column, value}});
    open();
    clickDisc(lngID);
    QCOMPARE(text(editor.toLatin1()), shown);
}

void ShowDVDTest::starsFollowTheReview_data() {
    QTest::addColumn<int>("review");
    for (int n : {0, 3, 5})
        QTest::addRow("%d stars", n) << n;
}

void ShowDVDTest::starsFollowTheReview() {
    QFETCH(int, review);
    const qint32 lngID = m_folder->addDisc("Alien", {{"bytUserReview", review}});
    open();
    clickDisc(lngID);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(find<QLabel>(QStringLiteral("picStar(%1)").arg(i).toLatin1())->isVisibleTo(m_window.get()),
                 i < review);
}

void ShowDVDTest::lookupIdMissingFromItsListIsKept() {
    const qint32 lngID = m_folder->addDisc("Alien", {{"lngGenre", 5}, {"lngRating", -2}});
    open();
    clickDisc(lngID);
    QCOMPARE(find<QComboBox>("cboGenre")->currentIndex(), -1);
    QCOMPARE(find<QComboBox>("cboRating")->currentIndex(), -1);
    QCOMPARE(m_folder->column(lngID, "lngGenre").toInt(), 5);
    QCOMPARE(m_folder->column(lngID, "lngRating").toInt(), -2);
}

void ShowDVDTest::otherPagesFilledWhenTheirTabIsClicked() {
    const qint32 lngID = m_folder->addDisc(
        "Alien", {{"blnWidescreen", true}, {"dblRatio", 1.85}, {"blnNTSCPAL", false}, {"blnFrench", true},
                  {"blnDTS", true}, {"blnStarBios", true}, {"bytDiscFormat", 2}, {"memSummary", "Line 1\nLine 2"}});
    open();
    clickDisc(lngID);
    clickTab(*m_window, 2);
    QVERIFY(find<QCheckBox>("chkWidescreen")->isChecked());
    QVERIFY(!find<QCheckBox>("chkFullFrame")->isChecked());
    QCOMPARE(text("txtRatio"), QStringLiteral("1.85"));
    QVERIFY(find<QRadioButton>("optPAL")->isChecked());
    QVERIFY(find<QCheckBox>("chkFrench")->isChecked());
    QVERIFY(find<QCheckBox>("chkDTS")->isChecked());
    clickTab(*m_window, 3);
    QVERIFY(find<QCheckBox>("chkBios")->isChecked());
    QVERIFY(find<QRadioButton>("optDualSided")->isChecked());
    clickTab(*m_window, 1);
    QCOMPARE(find<QLabel>("lblCover")->text(), QStringLiteral("Front Cover"));
    QVERIFY(!find<QLabel>("imgTmp")->pixmap().isNull());
    QCOMPARE(find<QPlainTextEdit>("txtSummary")->toPlainText(), QStringLiteral("Line 1\nLine 2"));
    QCOMPARE(m_folder->column(lngID, "blnNTSCPAL").toInt(), 0);
    QCOMPARE(m_folder->column(lngID, "bytDiscFormat").toInt(), 2);
}

void ShowDVDTest::discFormatZeroLeavesTheOptions() {
    const qint32 lngFlipper = m_folder->addDisc("Alien", {{"bytDiscFormat", 3}});
    const qint32 lngUnset = m_folder->addDisc("Brazil");
    open();
    clickTab(*m_window, 3);
    clickDisc(lngFlipper);
    QVERIFY(find<QRadioButton>("optFlipper")->isChecked());
    clickDisc(lngUnset);
    QVERIFY(find<QRadioButton>("optFlipper")->isChecked());
    QCOMPARE(m_folder->column(lngUnset, "bytDiscFormat").toInt(), 0);
}

void ShowDVDTest::oldRowGetsDefaultCoversOnItsNextWrite() {
    const qint32 lngOld = m_folder->addDisc("Alien", {{"memSummary", ""}});
    const qint32 lngOther = m_folder->addDisc("Brazil");
    open();
    clickDisc(lngOld);
    QVERIFY(m_folder->column(lngOld, "binFrontImage").isNull());
    clickDisc(lngOther);
    QCOMPARE(m_folder->column(lngOld, "binFrontImage").toByteArray(), m_folder->frontCover());
    QCOMPARE(m_folder->column(lngOld, "binBackImage").toByteArray(), m_folder->backCover());
}

void ShowDVDTest::clickOnCategoryChangesNothing() {
    const qint32 lngID = m_folder->addDisc("Alien", {{"lngGenre", 1}});
    open();
    control<QRadioButton>(m_window.get(), "optGenreSort")->click();
    clickDisc(lngID);
    DiscTree* tree = m_window->controls().treDiscs;
    clickTreeNode(tree, tree->nodes().find("Comedy"));
    clickTreeNode(tree, tree->nodes().root());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf : Alien"));
    QCOMPARE(text("txtTitle"), QStringLiteral("Alien"));
    QCOMPARE(m_window->global().objCurrentDVD->lngID(), lngID);
}

void ShowDVDTest::sortChangeReopensSelectedDVD() {
    m_folder->addDisc("Alien", {{"lngGenre", 1}});
    const qint32 lngID = m_folder->addDisc("Brazil", {{"lngGenre", 2}, {"strStudio", "Universal"}});
    open();
    clickDisc(lngID);
    find<QRadioButton>("optGenreSort")->click();
    DiscTree* tree = m_window->controls().treDiscs;
    QCOMPARE(tree->selectedNode()->Key, QStringLiteral("Node_%1").arg(lngID));
    QCOMPARE(tree->selectedNode()->Parent->Key, QStringLiteral("Comedy"));
    QCOMPARE(text("txtStudio"), QStringLiteral("Universal"));
    clickTreeNode(tree, tree->nodes().find("Drama"));
    find<QRadioButton>("optRatingSort")->click();
    QVERIFY(!tree->selectedNode());
    QCOMPARE(m_window->global().objCurrentDVD->lngID(), lngID);
    QCOMPARE(text("txtStudio"), QStringLiteral("Universal"));
}

void ShowDVDTest::staleTemporaryPictureIsRemoved() {
    const qint32 lngID = m_folder->addDisc("Alien");
    QFile stale(m_folder->filePath("TempPic.jpg"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    open();
    clickDisc(lngID);
    clickTab(*m_window, 1);
    QVERIFY(!QFile::exists(m_folder->filePath("TempPic.jpg")));
}

void ShowDVDTest::arrowKeysInTheTreeShowTheDVD() {
    m_folder->addDisc("Alien", {{"strStudio", "Fox"}});
    m_folder->addDisc("Brazil", {{"strStudio", "Universal"}});
    open();
    DiscTree* tree = m_window->controls().treDiscs;
    clickTreeNode(tree, tree->nodes().root());
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(text("txtStudio"), QStringLiteral("Fox"));
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(text("txtStudio"), QStringLiteral("Universal"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf : Brazil"));
}

REELBOX_TEST_MAIN(ShowDVDTest)
#include "tst_showdvd.moc"
