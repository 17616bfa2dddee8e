// The statistics window through the real widgets: opened from the View menu,
// a bar or a table row filtering the main window through the find box, the
// tables named for screen readers, charts saved, copied and printed, and the
// window following the main window's changes while it is open.
#include "ChartPanel.h"
#include "DateValue.h"
#include "DiscTree.h"
#include "FindFilter.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StatsPrinting.h"
#include "StatsWindow.h"
#include "TotalsBox.h"
#include "WindowDriver.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTimer>

using namespace WindowDriver;

namespace {
// Gives the date value of May 1 of that year at midnight; the tests below read only the year of
// each date.
double dateIn(int year) {
    return dateValueFromDateTime(QDateTime(QDate(year, 5, 1), QTime(0, 0)));
}

// Five DVDs: two without a genre (one whose id names no row), years in three
// decades, two years of purchase, one DVD without a cost.
struct Window {
    // The collection's folder on disk. The index test also changes and reads its database directly
    // through exec and scalar.
    ProgramFolder folder;
    // Scripted answers to the program's dialogs, plus the messages it showed. A test queues a file
    // choice or a button answer before the action that asks for it.
    Prompts prompts;
    // Declared after folder and prompts, so it is destroyed before them, while the folder and the
    // scripted answers still exist.
    std::unique_ptr<MainWindow> window;
    // Row ids returned by addDisc, used to select a DVD in the tree with clickDisc.
    qint32 alien = 0, brazil = 0, casablanca = 0, dune = 0, eraserhead = 0;

    // The DVDs are added before openWindow, so the main window reads all five at start-up.
    Window() {
        alien = folder.addDisc("Alien", {{"lngGenre", 7}, {"lngCaseType", 1},
                                         {"bytUserReview", 5}, {"datMovieYear", dateIn(1979)},
                                         {"datDatePurchased", dateIn(2019)}, {"curCost", 199900},
                                         {"intRunningTime", 7020}});
        brazil = folder.addDisc("Brazil", {{"lngGenre", 2}, {"lngCaseType", 2},
                                           {"bytUserReview", 4}, {"datMovieYear", dateIn(1985)},
                                           {"datDatePurchased", dateIn(2019)}, {"curCost", 95000},
                                           {"intRunningTime", 8520}});
        casablanca = folder.addDisc("Casablanca", {{"lngGenre", 3}, {"bytUserReview", 5},
                                                   {"datMovieYear", dateIn(1942)},
                                                   {"datDatePurchased", dateIn(2021)}});
        dune = folder.addDisc("Dune", {{"datMovieYear", dateIn(1984)}});
        eraserhead = folder.addDisc("Eraserhead", {{"lngGenre", 99}, {"datMovieYear", dateIn(1977)}});
        window = openWindow(folder.path());
    }
    // Looks up a named control under the main window; T gives the widget or action type expected.
    template <typename T = QWidget> T* find(const QString& name) {
        return control<T>(window.get(), name);
    }
    // Triggers the View menu's action as the menu would, then waits until the statistics window is
    // on screen. Returns nullptr if it never was exposed.
    StatsWindow* openStats() {
        find<QAction>("mnuStatistics")->trigger();
        auto* stats = window->findChild<StatsWindow*>();
        if (stats && !QTest::qWaitForWindowExposed(stats))
            return nullptr;
        return stats;
    }
    // The tree's node texts without the "DVD Collection" root, sorted so that a comparison does
    // not depend on the tree's order.
    QStringList shownTitles() {
        QStringList titles;
        for (const QString& text : nodeTexts(find<DiscTree>("treDiscs")))
            if (!text.startsWith(QLatin1String("DVD Collection")))
                titles << text;
        titles.sort();
        return titles;
    }
    QString findText() { return find<QLineEdit>("txtFind")->text(); }
};

// The texts of one column, top row first.
QStringList tableColumn(QTableWidget* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

// Presses the left button on the bar as a user does, on the chart view's viewport.
void clickBar(ChartPanel* panel, int bar, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(panel->chartView()->viewport(), button, {}, panel->barPosition(bar));
}
} // namespace

class StatsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // cleanup checks that the status set here is still -1 after the test, so a test that changes
    // it fails.
    void init() { endedWithStatus() = -1; }
    void cleanup() { QCOMPARE(endedWithStatus(), -1); }
    void opensBesideTheWindowWithTheTotals();
    void barGivesTheFindTextAndTheFilteredTree_data();
    void barGivesTheFindTextAndTheFilteredTree();
    void tableRowByClickAndByEnter();
    void otherButtonsDoNotFind();
    void tablesAreNamedAndHoldTheChartsNumbers();
    void savesPngAndSvgAndCopies();
    void saveFailureIsToldOnce();
    void printsEverySection();
    void followsEditsAddsDeletesAndUndo();
    void keyboardClosesIt();
    void olderCollectionGetsItsIndexesAtTheFirstStatistics();
};

void StatsWindowTest::opensBesideTheWindowWithTheTotals() {
    Window w;
    // Reached by the keyboard: Alt+V, then the item's key.
    QApplication::setActiveWindow(w.window.get());
    QTest::keyClick(w.window.get(), Qt::Key_V, Qt::AltModifier);
    // The popup opens through the event loop, so QTRY waits for it before the item's key is sent
    // to it.
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
    // The key press creates the window only through the event loop, so QTRY waits for it to
    // appear.
    QTRY_VERIFY(w.window->findChild<StatsWindow*>());
    auto* stats = w.window->findChild<StatsWindow*>();
    QVERIFY(QTest::qWaitForWindowExposed(stats));
    QCOMPARE(stats->windowTitle(), QStringLiteral("Statistics"));
    QVERIFY(stats->isVisible());
    // Non-modal: the main window stays usable while statistics are open, which the follow test
    // relies on.
    QCOMPARE(stats->windowModality(), Qt::NonModal);
    QVERIFY(stats->isWindow());
    const TotalsBox& totals = stats->totals();
    QCOMPARE(totals.value("Discs"), QStringLiteral("5"));
    // Worked: running times 7020 + 8520 = 15540 seconds, which is 4 h 19 min. The other three DVDs
    // have none.
    QCOMPARE(totals.value("RunningTime"), QStringLiteral("0 d 4 h 19 min"));
    // Worked: costs 199900 + 95000 = 294900 show as "$ 29.49"; the average is 29.49 / 2 = 14.745,
    // shown as 14.75.
    QCOMPARE(totals.value("TotalCost"), QStringLiteral("$ 29.49"));
    QCOMPARE(totals.value("AverageCost"),
             QStringLiteral("$ 14.75 (DVDs without a cost left out: 3)"));
    // Worked: reviews 5, 4 and 5 give 14 / 3 = 4.67, shown as 4.7. Dune and Eraserhead are not
    // counted.
    QCOMPARE(totals.value("AverageReview"), QStringLiteral("4.7 of 5 stars (DVDs reviewed: 3)"));
    QCOMPARE(totals.value("Years"), QStringLiteral("1942 to 1985"));
    // Worked: three purchases over 2019 to 2021, three years counting both ends, give 1.0 a year.
    QCOMPARE(totals.value("BoughtPerYear"), QStringLiteral("1.0 (2019 to 2021)"));
    // Asked again, the open window comes forward; no second one is made.
    w.find<QAction>("mnuStatistics")->trigger();
    // findChildren counts every StatsWindow under the main window, so a second window made by the
    // trigger would show here.
    QCOMPARE(w.window->findChildren<StatsWindow*>().size(), 1);
}

// Each row holds a chart key, a bar index, the find text the click should give and the sorted
// titles left in the tree.
void StatsWindowTest::barGivesTheFindTextAndTheFilteredTree_data() {
    QTest::addColumn<QString>("chart");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("findText");
    QTest::addColumn<QStringList>("titles");
    // Dune has no genre and Eraserhead's genre id 99 names no row, so both fall into bar 0 and
    // genre:none.
    QTest::newRow("no genre: unset and naming no row")
        << "Genre" << 0 << "genre:none" << QStringList{"Dune", "Eraserhead"};
    // The quotes keep a name with blanks and parentheses as one term.
    QTest::newRow("a name with blanks, asked whole")
        << "Genre" << 3 << "genre:\"Horror (Classic)\"" << QStringList{"Alien"};
    QTest::newRow("case type") << "CaseType" << 1 << "case:\"Keep Case\"" << QStringList{"Alien"};
    // Bar 1 is the 1970s: Alien from 1979 and Eraserhead from 1977.
    QTest::newRow("decade") << "Decade" << 1 << "year:1970-1979"
                            << QStringList{"Alien", "Eraserhead"};
    QTest::newRow("year of purchase") << "Purchase" << 0 << "bought:2019"
                                      << QStringList{"Alien", "Brazil"};
    // Here the bar index matches the star count: bar 5 gives review:5, bar 0 gives the unreviewed
    // DVDs.
    QTest::newRow("review") << "Review" << 5 << "review:5" << QStringList{"Alien", "Casablanca"};
    QTest::newRow("no review") << "Review" << 0 << "review:0"
                               << QStringList{"Dune", "Eraserhead"};
}

void StatsWindowTest::barGivesTheFindTextAndTheFilteredTree() {
    QFETCH(QString, chart);
    QFETCH(int, bar);
    QFETCH(QString, findText);
    QFETCH(QStringList, titles);
    Window w;
    StatsWindow* stats = w.openStats();
    // Returns null for an unknown key, which the QVERIFY stops at.
    ChartPanel* panel = stats->panel(chart);
    QVERIFY(panel);
    clickBar(panel, bar);
    QCOMPARE(w.findText(), findText);
    QCOMPARE(w.shownTitles(), titles);
    // The filter's own count must agree with the rows left in the tree.
    QCOMPARE(w.window->findFilter().shownCount(), titles.size());
}

void StatsWindowTest::tableRowByClickAndByEnter() {
    Window w;
    StatsWindow* stats = w.openStats();
    QTableWidget* table = stats->panel("Decade")->table();
    // Rows run in decade order here, so row 2 is "1980s": Brazil from 1985 and Dune from 1984.
    QCOMPARE(tableColumn(table, 0), (QStringList{"1940s", "1970s", "1980s"}));
    const QRect row = table->visualRect(table->model()->index(2, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(w.findText(), QStringLiteral("year:1980-1989"));
    QCOMPARE(w.shownTitles(), (QStringList{"Brazil", "Dune"}));
    // Focus is needed for the keys to reach the table. Up moves the current row from 2 to 1, the
    // 1970s, and Return applies it as a click does.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Up);
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(w.findText(), QStringLiteral("year:1970-1979"));
    QCOMPARE(w.shownTitles(), (QStringList{"Alien", "Eraserhead"}));
}

void StatsWindowTest::otherButtonsDoNotFind() {
    Window w;
    StatsWindow* stats = w.openStats();
    ChartPanel* panel = stats->panel("Genre");
    // A middle click on a bar must leave the find box empty.
    clickBar(panel, 0, Qt::MiddleButton);
    QCOMPARE(w.findText(), QString());
    // The right button opens the chart's menu of saving and copying.
    QStringList offered;
    // A shown menu runs its own event loop, so this zero timer fires inside it, records the
    // actions and closes the menu to let the send return. If no popup is open, offered stays empty
    // and the compare fails.
    QTimer::singleShot(0, [&offered] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                offered << action->text();
            menu->close();
        }
    });
    const QPoint at = panel->barPosition(0);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at,
                                panel->chartView()->viewport()->mapToGlobal(at));
    // QTest's right click alone sends no context menu event, so one is sent at the same point. The
    // click still checks that the right button finds nothing.
    QTest::mouseClick(panel->chartView()->viewport(), Qt::RightButton, {}, at);
    QApplication::sendEvent(panel->chartView()->viewport(), &menuEvent);
    QCOMPARE(offered, (QStringList{"&Save Chart...", "&Copy Chart"}));
    QCOMPARE(w.findText(), QString());
    // The wheel over a chart scrolls the page, and finds nothing either.
    QWheelEvent wheel(at, panel->chartView()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(panel->chartView()->viewport(), &wheel);
    QCOMPARE(w.findText(), QString());
}

void StatsWindowTest::tablesAreNamedAndHoldTheChartsNumbers() {
    Window w;
    StatsWindow* stats = w.openStats();
    // One name per chart, in the order panels() gives them; the window has eight charts.
    const QStringList expected{
        "DVDs per Genre, table", "DVDs per Region, table", "DVDs per Rating, table",
        "DVDs per Case Type, table", "DVDs per Current Location, table",
        "Movie Years by Decade, table", "DVDs Bought and Money Spent per Year, table",
        "User Reviews, table"};
    QStringList names;
    for (ChartPanel* panel : stats->panels()) {
        names << panel->table()->accessibleName();
        QVERIFY(!panel->chartView()->accessibleName().isEmpty());
        // One table row per bar. The second column holds each bar's count as text.
        QCOMPARE(panel->table()->rowCount(), panel->data().bars.size());
        for (int row = 0; row < panel->data().bars.size(); ++row)
            QCOMPARE(panel->table()->item(row, 1)->text(),
                     QString::number(panel->data().bars[row].count));
    }
    QCOMPARE(names, expected);
    QTableWidget* genres = stats->panel("Genre")->table();
    QCOMPARE(tableColumn(genres, 0),
             (QStringList{"No Genre", "Comedy", "Drama", "Horror (Classic)"}));
    // The third column holds money per year of purchase: 2019 has Alien and Brazil at $ 29.49, and
    // 2021 has Casablanca, which has no cost, at $ 0.
    QCOMPARE(tableColumn(stats->panel("Purchase")->table(), 2),
             (QStringList{"$ 29.49", "$ 0"}));
}

void StatsWindowTest::savesPngAndSvgAndCopies() {
    Window w;
    StatsWindow* stats = w.openStats();
    ChartPanel* panel = stats->panel("Genre");
    const QString png = w.folder.filePath("genres.png");
    const QString svg = w.folder.filePath("genres.svg");
    // Queues the path and the filter that the save dialog will return for the next save.
    w.prompts.choose(png, "PNG Picture (*.png)");
    QTest::mouseClick(stats->findChild<QPushButton*>("cmdSaveGenre"), Qt::LeftButton);
    // No ending typed: the chosen kind gives it.
    w.prompts.choose(w.folder.filePath("genres"), "SVG Drawing (*.svg)");
    QTest::mouseClick(stats->findChild<QPushButton*>("cmdSaveGenre"), Qt::LeftButton);
    // No message at all: both saves went through without an error being shown.
    QCOMPARE(w.prompts.messages.size(), 0);
    QImage picture(png);
    QVERIFY(!picture.isNull());
    // The PNG is the chart view's grab, so their sizes match.
    QCOMPARE(picture.size(), panel->chartView()->grab().size());
    QSvgRenderer drawing(svg);
    QVERIFY(drawing.isValid());
    // A width over 100 shows the drawing has a real size rather than an empty default.
    QVERIFY(drawing.defaultSize().width() > 100);

    // Cleared first so the image compared comes from this copy.
    QApplication::clipboard()->clear();
    QTest::mouseClick(stats->findChild<QPushButton*>("cmdCopyGenre"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->image().size(), picture.size());
}

void StatsWindowTest::saveFailureIsToldOnce() {
    Window w;
    StatsWindow* stats = w.openStats();
    // A folder that does not exist; no filter is given.
    w.prompts.choose(w.folder.filePath("no such folder/genres.png"));
    QTest::mouseClick(stats->findChild<QPushButton*>("cmdSaveGenre"), Qt::LeftButton);
    QCOMPARE(w.prompts.messages.size(), 1);
    QVERIFY(w.prompts.texts().first().startsWith("The chart could not be saved as"));
    // A failed save must not create the missing folder.
    QVERIFY(!QFile::exists(w.folder.filePath("no such folder")));
}

void StatsWindowTest::printsEverySection() {
    Window w;
    StatsWindow* stats = w.openStats();
    // Printed to a PDF file, so no printer is needed.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = w.folder.filePath("statistics.pdf");
    printer.setOutputFileName(pdf);
    // printSections returns false if printing failed.
    QVERIFY(printSections(stats->sections(), printer));
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    const QByteArray bytes = printed.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // Nine sections, none cut across two pages: more than one page.
    QVERIFY2(bytes.count("/Type /Page\n") >= 2, bytes.left(2000).constData());
}

void StatsWindowTest::followsEditsAddsDeletesAndUndo() {
    Window w;
    StatsWindow* stats = w.openStats();
    QTableWidget* genres = stats->panel("Genre")->table();
    // Dune gets a genre in the main window: Action, the first in the list.
    clickDisc(*w.window, w.dune);
    auto* genre = w.find<QComboBox>("cboGenre");
    genre->setFocus();
    // Down moves the combo from no genre to its first entry, Action. QTRY waits because the
    // statistics window catches up through the event loop.
    QTest::keyClick(genre, Qt::Key_Down);
    // With every count at 1, the expected rows run by name with No Genre last. Before the edit,
    // its two DVDs put it first.
    QTRY_COMPARE(tableColumn(genres, 0),
                 (QStringList{"Action", "Comedy", "Drama", "Horror (Classic)", "No Genre"}));
    // Undone from the Edit menu's shortcut.
    w.window->activateWindow();
    QTest::keyClick(w.window->focusWidget() ? w.window->focusWidget() : w.window.get(),
                    Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(tableColumn(genres, 0),
                 (QStringList{"No Genre", "Comedy", "Drama", "Horror (Classic)"}));
    // A DVD deleted.
    clickDisc(*w.window, w.brazil);
    // The answer is queued before the click, for the confirmation the delete button asks.
    w.prompts.answer(MsgBoxAnswer::Yes);
    click(w.find<QPushButton>("btnDelete"));
    QTRY_COMPARE(stats->totals().value("Discs"), QStringLiteral("4"));
    // Brazil held the only Comedy, so that row goes.
    QCOMPARE(tableColumn(genres, 0), (QStringList{"No Genre", "Drama", "Horror (Classic)"}));
    // A DVD added.
    w.prompts.answer(MsgBoxAnswer::Yes);
    click(w.find<QPushButton>("btnNew"));
    // Clicking the title field gives it focus before typing.
    click(w.find<QLineEdit>("txtTitle"));
    QTest::keyClicks(w.find<QLineEdit>("txtTitle"), "Heat");
    click(w.find<QPushButton>("btnAddDVD"));
    QTRY_COMPARE(stats->totals().value("Discs"), QStringLiteral("5"));
    // Heat has no genre and joins Dune, whose genre was undone, and Eraserhead: the first bar
    // counts 3.
    QCOMPARE(stats->panel("Genre")->data().bars.first().count, 3);
}

void StatsWindowTest::keyboardClosesIt() {
    Window w;
    // QPointer turns null once the window is deleted, so each QTRY_VERIFY checks that closing
    // destroys the window rather than hides it.
    QPointer<StatsWindow> stats = w.openStats();
    // The window is made active so that Escape and Ctrl+W reach its shortcuts.
    QApplication::setActiveWindow(stats);
    QTest::keyClick(stats->panel("Genre")->table(), Qt::Key_Escape);
    QTRY_VERIFY(!stats);
    stats = w.openStats();
    QApplication::setActiveWindow(stats);
    QTest::keyClick(stats->panel("Genre")->table(), Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!stats);
    stats = w.openStats();
    QTest::mouseClick(stats->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
    QTRY_VERIFY(!stats);
}

void StatsWindowTest::olderCollectionGetsItsIndexesAtTheFirstStatistics() {
    Window w;
    // Counts how many of the five named indexes exist in the file.
    const QString count = "SELECT count(*) FROM sqlite_master WHERE name LIKE 'idxDiscs%' AND "
                          "name IN ('idxDiscsCaseType','idxDiscsCurrentLocation','idxDiscsReview',"
                          "'idxDiscsMovieYear','idxDiscsPurchased')";
    // The main window is destroyed so the collection is closed while the indexes are dropped.
    // Reopening it then replays the start-up of an older file.
    w.window.reset();
    w.folder.exec("DROP INDEX idxDiscsCaseType; DROP INDEX idxDiscsCurrentLocation; "
                  "DROP INDEX idxDiscsReview; DROP INDEX idxDiscsMovieYear; "
                  "DROP INDEX idxDiscsPurchased");
    w.window = openWindow(w.folder.path());
    // Start-up leaves the file as it is; the first statistics add them.
    QCOMPARE(w.folder.scalar(count).toInt(), 0);
    StatsWindow* stats = w.openStats();
    // All five indexes are back after the first statistics.
    QCOMPARE(w.folder.scalar(count).toInt(), 5);
    QCOMPARE(stats->totals().value("Discs"), QStringLiteral("5"));
    // The statistics still read correctly on the reindexed file: Casablanca, Dune and Eraserhead
    // have no case type.
    QCOMPARE(tableColumn(stats->panel("CaseType")->table(), 0),
             (QStringList{"No Case Type", "Keep Case", "Snapper"}));
}

REELBOX_TEST_MAIN(StatsWindowTest)
#include "tst_statswindow.moc"
