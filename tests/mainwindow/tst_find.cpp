// Find as you type through the real window: the find box filters the tree in
// every view, Ctrl+F and Esc respect a pending edit, Enter opens the first
// DVD found, and export and print take what the tree shows.
#include "DateValue.h"
#include "DesktopOpener.h"
#include "DiscTree.h"
#include "FindFilter.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <pwd.h>
#include <unistd.h>

using namespace WindowDriver;

namespace {
// A day value for midnight on the first of May of that year, so it falls inside the year for the
// year field words.
double inYear(int year) {
    return dateValueFromDateTime(QDateTime(QDate(year, 5, 1), QTime(0, 0)));
}

// Five DVDs; "scott" is in three of them, in the title, a director and a summary.
struct Window {
    ProgramFolder folder;
    Prompts prompts;
    std::unique_ptr<MainWindow> window;
    // The ids the folder gave each DVD, set by open.
    qint32 alien = 0, emile = 0, pilgrim = 0, heat = 0, blade = 0;

    // All five DVDs go into the folder before the program starts, so the window reads them when it
    // opens. Returns false if the program did not start or its window was not exposed.
    bool open() {
        alien = folder.addDisc("Alien", {{"strDirector", "Ridley Scott"},
                                         {"lngGenre", 7},
                                         {"lngRegion", 2},
                                         {"lngRating", 3},
                                         {"datMovieYear", inYear(1979)}});
        emile = folder.addDisc(
            "Émile",
            {{"strStudio", "Gaumont"}, {"lngGenre", 3}, {"lngRegion", 2}, {"lngRating", 1}});
        pilgrim = folder.addDisc("Scott Pilgrim", {{"strDirector", "Edgar Wright"},
                                                   {"lngGenre", 2},
                                                   {"lngRegion", 1},
                                                   {"lngRating", 2},
                                                   {"datMovieYear", inYear(2010)}});
        heat = folder.addDisc("Heat", {{"memSummary", "Bank robbers in LA"},
                                       {"lngGenre", 1},
                                       {"lngRegion", 1},
                                       {"lngRating", 3}});
        blade = folder.addDisc("Blade Runner", {{"memSummary", "Ridley Scott's future"},
                                                {"lngRating", 3},
                                                {"datMovieYear", inYear(1982)}});
        window = startProgram(folder.path());
        if (!window)
            return false;
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    // Looks up a control in the open window by its scenario name.
    template <typename T = QWidget> T* find(const QString& scenarioName) {
        return control<T>(window.get(), scenarioName);
    }
    QLineEdit* box() { return find<QLineEdit>("txtFind"); }
    DiscTree* tree() { return find<DiscTree>("treDiscs"); }
    // Clicks 8 pixels in from the left, halfway down, on the option's mark.
    void view(const QString& option) {
        auto* button = find(option);
        click(button, QPoint(8, button->height() / 2));
    }
    // Types into the find box as a user does, after clicking into it.
    void findText(const QString& text) {
        click(box());
        QTest::keyClicks(box(), text);
    }
    // The key is sent to whatever has focus, so the shortcut goes through the window as a user's
    // key press would.
    void pressFind() { QTest::keyClick(window->focusWidget(), Qt::Key_F, Qt::ControlModifier); }
    // Selects the box's whole text first, so the typed text replaces it.
    void typeInto(const QString& name, const QString& text) {
        auto* editor = find<QLineEdit>(name);
        click(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    QStringList shown() { return nodeTexts(tree()); }
    // The id of the DVD the window has open.
    qint32 openID() { return window->global().currentDisc->id(); }
};

// The texts of the rows the view shows under index, depth first, with their
// depth, as a user reads them from the tree.
QStringList viewRows(const QAbstractItemModel& model, const QModelIndex& index = {},
                     const QString& indent = {}) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(index); ++row) {
        const QModelIndex child = model.index(row, 0, index);
        rows << indent + child.data().toString();
        // Children follow their parent one blank deeper, so a group reads " Action (1)" and its
        // DVD "  Heat".
        rows << viewRows(model, child, indent + u' ');
    }
    return rows;
}

// The PDF folder under the home folder of the effective user, read from the password database; if
// that lookup fails the path is "/PDF".
QDir printedFolder() {
    const passwd* user = getpwuid(geteuid());
    return QDir(QString::fromLocal8Bit(user ? user->pw_dir : "") + QStringLiteral("/PDF"));
}

// Waits up to 30 seconds and returns output only when the tool exits with 0, so an empty string
// also stands for a failed run, which the print test treats as not ready.
QString runTool(const QString& toolPath, const QStringList& arguments) {
    QProcess tool;
    tool.start(toolPath, arguments);
    tool.waitForFinished(30000);
    return tool.exitCode() == 0 ? QString::fromUtf8(tool.readAllStandardOutput()) : QString();
}
} // namespace

class FindTest : public QObject {
    Q_OBJECT
private slots:
    // Together, init and cleanup require that no test ends the program.
    void init() { endedWithStatus() = -1; }
    void cleanup() { QCOMPARE(endedWithStatus(), -1); }
    void filtersEveryView_data();
    void filtersEveryView();
    void boxIsNamedAndEmptyTextShowsAll();
    void narrowingThenWideningListsAsABuild();
    void ctrlFAndEscRespectAPendingEdit();
    void editedOutOfTheMatchStaysUntilTheTextChanges();
    void anotherProgramsEditShowsAtTheNextKey();
    void categoryChangeUnderAFind();
    void enterOpensTheFirstDVDFound();
    void addAndDeleteUnderAFind();
    void exportTakesWhatIsShown();
    void printTakesWhatIsShown();
};

// Rows of view option, find text and the tree's node texts, where the header counts the found DVDs
// out of all five. Finding ignores case and accents, requires every word but in any order and in
// any field, and takes field words such as rating:r and year:1970-1985. When nothing matches, the
// tree holds one node naming the text.
void FindTest::filtersEveryView_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("nodes"); // in the order they were made
    const QString nothing = QStringLiteral("No DVD matches \"zzz\"");
    QTest::newRow("flat") << "optNoSort"
                          << "scott"
                          << QStringList{"DVD Collection (3 of 5)", "Alien", "Blade Runner",
                                         "Scott Pilgrim"};
    QTest::newRow("genre") << "optGenreSort"
                           << "SCOTT" << QStringList{"DVD Collection (3 of 5)",
                                                     "No Genre (1)",
                                                     "Comedy (1)",
                                                     "Horror (Classic) (1)",
                                                     "Blade Runner",
                                                     "Scott Pilgrim",
                                                     "Alien"};
    QTest::newRow("region, accent typed without it")
        << "optRegionSort"
        << "emile" << QStringList{"DVD Collection (1 of 5)", "Region 2 (1)", "Émile"};
    QTest::newRow("rating, field words")
        << "optRatingSort"
        << "rating:r year:1970-1985"
        << QStringList{"DVD Collection (2 of 5)", "R (2)", "Alien", "Blade Runner"};
    QTest::newRow("words in any order")
        << "optNoSort"
        << "scott ridley alien" << QStringList{"DVD Collection (1 of 5)", "Alien"};
    QTest::newRow("nothing found, flat") << "optNoSort"
                                         << "zzz" << QStringList{nothing};
    QTest::newRow("nothing found, grouped") << "optGenreSort"
                                            << "zzz" << QStringList{nothing};
}

void FindTest::filtersEveryView() {
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QStringList, nodes);
    Window w;
    QVERIFY(w.open());
    w.view(option);
    w.findText(text);
    QCOMPARE(w.shown(), nodes);
    QVERIFY(w.window->findFilter().isActive());
    // Another view keeps the find.
    w.view(option == "optNoSort" ? "optGenreSort" : "optNoSort");
    // The header is the first node, so this checks that the new view counts the same DVDs.
    QCOMPARE(w.shown().first(), nodes.first());
    QVERIFY(w.prompts.messages.isEmpty());
}

void FindTest::boxIsNamedAndEmptyTextShowsAll() {
    Window w;
    QVERIFY(w.open());
    // The box is named Find for screen readers, and its placeholder names the shortcut, which the
    // menu action must also carry.
    QCOMPARE(w.box()->accessibleName(), QStringLiteral("Find"));
    QCOMPARE(w.box()->placeholderText(), QStringLiteral("Find (Ctrl+F)"));
    auto* action = w.window->findChild<QAction*>("mnuFind");
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    // Reached from the keyboard: Shift+Tab from the tree.
    click(w.tree());
    QTest::keyClick(w.tree(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(w.window->focusWidget(), w.box());
    const QStringList all = w.shown();
    w.findText("heat");
    QCOMPARE(w.shown().first(), QStringLiteral("DVD Collection (1 of 5)"));
    // The filter answers per DVD id, apart from what the tree shows.
    QVERIFY(w.window->findFilter().shows(w.heat) && !w.window->findFilter().shows(w.alien));
    w.box()->selectAll();
    // Emptying the box ends the find: every node returns and every DVD passes the filter.
    QTest::keyClick(w.box(), Qt::Key_Backspace);
    QCOMPARE(w.shown(), all);
    QVERIFY(!w.window->findFilter().isActive() && w.window->findFilter().shows(w.alien));
    // A field word with nothing after it asks nothing yet.
    QTest::keyClicks(w.box(), "title:");
    QCOMPARE(w.shown(), all);
}

// Each key keeps the nodes that stay: the tree must still read, and list its
// nodes, as a build for the same text would, in a grouped view too.
void FindTest::narrowingThenWideningListsAsABuild() {
    Window w;
    QVERIFY(w.open());
    w.view("optGenreSort");
    const QStringList all = w.shown();
    const QStringList allRows = viewRows(w.tree()->discModel());
    // "e" is in all five DVDs, so the header reads 5 of 5 while the find is on. Adding "r" leaves
    // Blade Runner and Heat, each under its genre.
    w.findText("e");
    const QStringList wide = w.shown();
    const QStringList wideRows = viewRows(w.tree()->discModel());
    QCOMPARE(wideRows.first(), QStringLiteral("DVD Collection (5 of 5)"));
    QTest::keyClicks(w.box(), "r");
    QCOMPARE(viewRows(w.tree()->discModel()),
             (QStringList{"DVD Collection (2 of 5)", " No Genre (1)", "  Blade Runner",
                          " Action (1)", "  Heat"}));
    // Backspace widens the find back to "e", and the tree must read and list exactly as it did
    // then.
    QTest::keyClick(w.box(), Qt::Key_Backspace);
    QCOMPARE(w.shown(), wide);
    QCOMPARE(viewRows(w.tree()->discModel()), wideRows);
    clickDisc(*w.window, w.heat);
    QCOMPARE(w.tree()->selectedNode()->text, QStringLiteral("Heat"));
    w.box()->selectAll();
    // "bank" is only in Heat's summary, so the selected Heat stays selected across the new find,
    // and again when the box is cleared.
    QTest::keyClicks(w.box(), "bank");
    QCOMPARE(w.tree()->selectedNode()->text, QStringLiteral("Heat"));
    w.box()->clear();
    QCOMPARE(w.shown(), all);
    QCOMPARE(viewRows(w.tree()->discModel()), allRows);
    QCOMPARE(w.tree()->selectedNode()->text, QStringLiteral("Heat"));
}

void FindTest::ctrlFAndEscRespectAPendingEdit() {
    Window w;
    QVERIFY(w.open());
    w.findText("a");
    clickDisc(*w.window, w.heat);
    // "abc" is not a running time, so this leaves a pending edit that the program refuses.
    w.typeInto("txtRunningTime", "abc");
    auto* runningTime = w.find<QLineEdit>("txtRunningTime");
    // Ctrl+F with the refused edit pending raises its one message and keeps focus in the
    // running-time box, and Esc there leaves the find text alone.
    w.pressFind();
    QCOMPARE(w.prompts.messages.size(), 1);
    QCOMPARE(w.window->focusWidget(), runningTime);
    QTest::keyClick(runningTime, Qt::Key_Escape);
    QCOMPARE(w.window->focusWidget(), runningTime);
    QCOMPARE(w.box()->text(), QStringLiteral("a"));

    runningTime->selectAll();
    QTest::keyClicks(runningTime, "1:30");
    // Once the edit is valid, Ctrl+F stores it and moves focus to the find box with its text
    // selected, so typing "heat" replaces the "a".
    w.pressFind();
    QCOMPARE(w.window->focusWidget(), w.box());
    QVERIFY(w.folder.column(w.heat, "intRunningTime").toInt() > 0);
    QCOMPARE(w.box()->selectedText(), QStringLiteral("a"));
    QTest::keyClicks(w.box(), "heat");
    QCOMPARE(w.shown(), (QStringList{"DVD Collection (1 of 5)", "Heat"}));
    // Esc in the find box clears it, the header drops its "of" count, focus returns to the box
    // that had it, and no further message is raised.
    QTest::keyClick(w.box(), Qt::Key_Escape);
    QVERIFY(w.box()->text().isEmpty());
    QCOMPARE(w.shown().first(), QStringLiteral("DVD Collection (5)"));
    QCOMPARE(w.window->focusWidget(), runningTime);
    QCOMPARE(w.prompts.messages.size(), 1);
}

void FindTest::editedOutOfTheMatchStaysUntilTheTextChanges() {
    Window w;
    QVERIFY(w.open());
    w.findText("heat");
    clickDisc(*w.window, w.heat);
    // Renaming Heat to Ronin and clicking the root stores the title, yet the DVD stays in sight
    // though it no longer matches "heat", even across a change of view.
    w.typeInto("txtTitle", "Ronin");
    clickTreeNode(w.tree(), w.tree()->nodes().root());
    QCOMPARE(w.folder.column(w.heat, "strTitle").toString(), QStringLiteral("Ronin"));
    QCOMPARE(w.shown(), (QStringList{"DVD Collection (1 of 5)", "Ronin"}));
    w.view("optGenreSort");
    QCOMPARE(w.shown(), (QStringList{"DVD Collection (1 of 5)", "Action (1)", "Ronin"}));
    QVERIFY(w.window->findFilter().shows(w.heat));
    // Any change to the find text, here a trailing blank, filters anew and drops Ronin; finding
    // "ronin" brings it back.
    QTest::keyClick(w.box(), Qt::Key_End);
    QTest::keyClicks(w.box(), " ");
    QCOMPARE(w.shown(), QStringList{"No DVD matches \"heat\""});
    w.box()->selectAll();
    QTest::keyClicks(w.box(), "ronin");
    QCOMPARE(w.shown(), (QStringList{"DVD Collection (1 of 5)", "Action (1)", "Ronin"}));
}

// The rows a find lists are held between keys; a write by another program
// must not leave the tree showing what they held.
void FindTest::anotherProgramsEditShowsAtTheNextKey() {
    Window w;
    QVERIFY(w.open());
    w.findText("scott");
    // The title is changed straight in the database, not through the window.
    w.folder.exec(
        QStringLiteral("UPDATE Discs SET strTitle='Alien Scott' WHERE lngID=%1").arg(w.alien));
    // Backspace leaves "scot", which Alien still matches, and the tree must show the new title,
    // not the one held from the last key.
    QTest::keyClick(w.box(), Qt::Key_Backspace);
    QCOMPARE(w.shown(), (QStringList{"DVD Collection (3 of 5)", "Alien Scott", "Blade Runner",
                                     "Scott Pilgrim"}));
}

void FindTest::categoryChangeUnderAFind() {
    Window w;
    QVERIFY(w.open());
    w.view("optGenreSort");
    w.findText("scott");
    clickDisc(*w.window, w.pilgrim);
    auto* genre = w.find<QComboBox>("cboGenre");
    // Picking Drama stores genre 3 at once; the DVD moves from the Comedy group to Drama under the
    // same find and stays selected.
    genre->setCurrentIndex(genre->findText("Drama"));
    QCOMPARE(w.folder.column(w.pilgrim, "lngGenre").toInt(), 3);
    QCOMPARE(w.shown(),
             (QStringList{"DVD Collection (3 of 5)", "No Genre (1)", "Drama (1)",
                          "Horror (Classic) (1)", "Blade Runner", "Scott Pilgrim", "Alien"}));
    QCOMPARE(w.tree()->selectedNode()->text, QStringLiteral("Scott Pilgrim"));
}

void FindTest::enterOpensTheFirstDVDFound() {
    Window w;
    QVERIFY(w.open());
    w.view("optGenreSort");
    w.findText("scott");
    // Enter opens the first DVD in tree order: in the genre view Blade Runner heads the No Genre
    // group, ahead of Alien, which was added first.
    QTest::keyClick(w.box(), Qt::Key_Return);
    QCOMPARE(w.openID(), w.blade);
    QCOMPARE(w.tree()->selectedNode()->text, QStringLiteral("Blade Runner"));
    QCOMPARE(w.find<QLineEdit>("txtTitle")->text(), QStringLiteral("Blade Runner"));
    QVERIFY(w.window->windowTitle().endsWith(QStringLiteral(" : Blade Runner")));
    w.box()->clear();
    QTest::keyClicks(w.box(), "zzz");
    // With nothing found, Enter opens nothing and the DVD already open stays open.
    QTest::keyClick(w.box(), Qt::Key_Return);
    QCOMPARE(w.openID(), w.blade);
}

void FindTest::addAndDeleteUnderAFind() {
    Window w;
    QVERIFY(w.open());
    w.view("optRatingSort");
    w.findText("scott");
    clickDisc(*w.window, w.alien);
    // Yes answers the delete confirmation; with Alien gone the header counts 2 of 4.
    w.prompts.answer(MsgBoxAnswer::Yes);
    click(w.find("btnDelete"));
    QCOMPARE(w.shown(), (QStringList{"DVD Collection (2 of 4)", "PG (1)", "R (1)", "Scott Pilgrim",
                                     "Blade Runner"}));
    // A DVD added under the find stays in sight, though it does not match.
    click(w.find("btnNew"));
    w.typeInto("txtTitle", "Zardoz");
    // Yes answers the prompt raised when adding; Zardoz then shows under No Rating, is counted in
    // the header and is selected.
    w.prompts.answer(MsgBoxAnswer::Yes);
    click(w.find("btnAddDVD"));
    QCOMPARE(w.shown(), (QStringList{"DVD Collection (3 of 5)", "No Rating (1)", "PG (1)", "R (1)",
                                     "Zardoz", "Scott Pilgrim", "Blade Runner"}));
    QCOMPARE(w.tree()->selectedNode()->text, QStringLiteral("Zardoz"));
}

void FindTest::exportTakesWhatIsShown() {
    Window w;
    QVERIFY(w.open());
    QStringList opened;
    // The handler records each path the program would open on the desktop, so nothing is launched;
    // it is cleared before the files are read.
    DesktopOpener::setHandler([&](const QString& path) { opened << path; });
    w.view("optGenreSort");
    w.findText("scott");
    const QString path = w.folder.filePath("found.txt");
    // The chosen path and filter answer the save prompt: plain text here, HTML for the second
    // export.
    w.prompts.choose(path, QStringLiteral("Text Only (*.txt)"));
    w.find<QAction>("mnuExportToFile")->trigger();
    const QString page = w.folder.filePath("found.html");
    w.prompts.choose(page, QStringLiteral("*.htm;*.html (*.htm *.html)"));
    w.find<QAction>("mnuExportToFile")->trigger();
    DesktopOpener::setHandler({});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Both files hold the found nodes without the header, in the order shown() gives, with each
    // line ending in CR LF.
    QCOMPARE(file.readAll(), QByteArray("No Genre (1)\r\nComedy (1)\r\nHorror (Classic) (1)\r\n"
                                        "Blade Runner\r\nScott Pilgrim\r\nAlien\r\n"));
    QFile html(page);
    QVERIFY(html.open(QIODevice::ReadOnly));
    QVERIFY(html.readAll().contains("<BODY>\r\nNo Genre (1)<br>\r\nComedy (1)<br>\r\n"
                                    "Horror (Classic) (1)<br>\r\nBlade Runner<br>\r\n"
                                    "Scott Pilgrim<br>\r\nAlien<br>\r\n</BODY>"));
    // Each export handed its own file to the opener once, in the order the files were written.
    QCOMPARE(opened, (QStringList{path, page}));
}

void FindTest::printTakesWhatIsShown() {
    QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(),
             "no default printer: start the test print queue with scripts/start-print-queue.sh");
    // Makes the folder where the test waits for the printed PDF, so it can be listed before the
    // first print.
    printedFolder().mkpath(".");
    Window w;
    QVERIFY(w.open());
    w.findText("scott");
    // The files already there are noted, so only a PDF made by this print is taken.
    const QStringList before = printedFolder().entryList({"*.pdf"}, QDir::Files);
    w.find<QAction>("mnuPrintDVDList")->trigger();
    QString printed;
    // Waits up to 30 seconds for a new PDF that pdfinfo can read, so a file still being written is
    // not taken.
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const QString& name : printedFolder().entryList({"*.pdf"}, QDir::Files))
                if (!before.contains(name))
                    printed = printedFolder().filePath(name);
            return !printed.isEmpty() && !runTool("pdfinfo", {printed}).isEmpty();
        },
        30000));
    QStringList lines;
    // pdftotext writes to standard output when given "-"; form feeds between pages and blank lines
    // are dropped.
    for (const QString& line : runTool("pdftotext", {printed, "-"}).split('\n'))
        if (!QString(line).remove('\f').trimmed().isEmpty())
            lines << QString(line).remove('\f').trimmed();
    // The PDF is removed before the comparison, so it goes even when the comparison fails.
    QFile::remove(printed);
    // The print holds only the found titles, with no header or group lines.
    QCOMPARE(lines, (QStringList{"Alien", "Blade Runner", "Scott Pilgrim"}));
}

REELBOX_TEST_MAIN(FindTest)
#include "tst_find.moc"
