// File > Export to Excel: every DVD in a new .xlsx file, read back cell by cell.
#include "CutTexts.h"
#include "DesktopOpener.h"
#include "FailingDisk.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "MainWindow.h"

#include <QAction>
#include <QDir>
#include <QProcess>

namespace {
// Prints the sheet's size, then each row as tab-separated cells: "" for an
// empty cell, TRUE/FALSE, n:<number>, s:<text> (backslash, line feed and tab
// written as \\, \n and \t), d:<date>, a number's format
// in brackets when it has one. With "size" only the first line. The first
// sheet unless another is asked for by its place.
const char* kReadSheet = R"py(
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1], read_only=True)
sheet = book.worksheets[int(sys.argv[3])]
print(len(book.worksheets), sheet.max_row, sheet.max_column)
if sys.argv[2] == "size":
    sys.exit(0)
def show(cell):
    v = cell.value
    if v is None: return ""
    if isinstance(v, bool): return "TRUE" if v else "FALSE"
    if isinstance(v, str):
        return "s:" + v.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")
    text = ("d:" + v.isoformat()) if hasattr(v, "isoformat") else ("n:" + repr(v))
    return text if cell.number_format == "General" else text + " [" + cell.number_format + "]"
for row in sheet.iter_rows():
    print("\t".join(show(c) for c in row))
)py";

// Runs the embedded openpyxl script with python3 and UTF-8 output so accented text survives, and
// returns the non-empty lines: first the counts of sheets, rows and columns, then one line per
// row. A timeout or nonzero exit only logs the error output, leaving the comparisons that follow
// to fail.
QStringList readSheet(const QString& path, const char* mode = "cells", int sheet = 0) {
    QProcess python;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PYTHONIOENCODING", "utf-8");
    python.setProcessEnvironment(environment);
    python.start("/usr/bin/python3", {"-c", kReadSheet, path, mode, QString::number(sheet)});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        qWarning() << python.readAllStandardError();
    // SkipEmptyParts drops blank lines, but a row of several empty cells still prints its tabs and
    // keeps its place.
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The cell text of an untouched row in each column, by the column's prefix.
QString defaultCell(const QString& column) {
    // Keyed on the column name's prefix: "curCost" gives 0 in the currency format, while a name
    // with no listed prefix, such as strStudio or datMovieYear, gives an empty cell.
    if (column.startsWith("bln"))
        return "FALSE";
    if (column.startsWith("cur"))
        return "n:0 [\"$\"#,##0.00]";
    if (column.startsWith("lng") || column.startsWith("int") || column.startsWith("byt") ||
        column.startsWith("dbl"))
        return "n:0";
    return QString(); // unset dates, empty texts, pictures, a Null summary
}

void triggerExcelExport(MainWindow& window) {
    // QVERIFY here returns only from this helper, so a missing or disabled action is recorded as a
    // failure while the calling test carries on.
    auto* action = window.findChild<QAction*>(QStringLiteral("mnuExporttoExcel"));
    QVERIFY(action && action->isEnabled());
    action->trigger();
}
} // namespace

class SpreadsheetExportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyColumnWithItsTypeInTitleOrder();
    void emptyCollectionStartsNothing();
    void cancelWritesNothing();
    void moreRowsThanTheOldLimit();
    void unwritableFileIsReported();
    void longTextsAreCutAndReported();
    void reportOfManyCutTextsListsTheFirstTen();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void controlCharactersAreDropped();
    void loansGoToASheetOfTheirOwn();

private:
    QStringList m_opened;
};

// Every test starts with no opened paths and a status of -1; the handler records each path the
// program asks the desktop to open.
void SpreadsheetExportTest::init() {
    m_opened.clear();
    endedWithStatus() = -1;
    DesktopOpener::setHandler([this](const QString& path) { m_opened << path; });
}

// Puts back the default handler and fails the test if anything left a status other than -1.
void SpreadsheetExportTest::cleanup() {
    DesktopOpener::setHandler({});
    QCOMPARE(endedWithStatus(), -1);
}

void SpreadsheetExportTest::everyColumnWithItsTypeInTitleOrder() {
    ProgramFolder folder;
    // Zorro sets one value of nearly every kind, including both pictures; alien and Brazil leave
    // most fields unset, with an empty summary and a negative cost.
    const qint32 zorroID =
        folder.addDisc("Zorro", {{"lngGenre", 7},
                                 {"bytUserReview", 4},
                                 {"datMovieYear", 35796.0},
                                 {"lngRegion", 2},
                                 {"lngCaseType", 1},
                                 {"lngCurrentLocation", 2},
                                 {"curCost", 129900},
                                 {"strStudio", "Sony"},
                                 {"blnWidescreen", true},
                                 {"dblRatio", 2.35},
                                 {"intRunningTime", 136},
                                 {"strLocationPurchased", QString::fromUtf8("Müller & Söhne")},
                                 {"bytDiscFormat", 2},
                                 {"binFrontImage", folder.frontCover()},
                                 {"binBackImage", folder.backCover()},
                                 {"memSummary", "A masked\r\nhero"}});
    const qint32 alienID =
        folder.addDisc("alien", {{"datDatePurchased", 36526.5}, {"memSummary", ""}});
    folder.addDisc("Brazil", {{"curCost", -50}});
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    const QString path = folder.filePath("DVD Collection.xlsx");
    // Answers the next file dialog with this path; a test that chooses nothing, as
    // cancelWritesNothing does, gets a cancelled dialog.
    prompts.choose(path);
    triggerExcelExport(*window);

    // A finished export opens the file once, raises no message and asks for exactly one Save
    // dialog proposing "DVD Collection.xlsx".
    QCOMPARE(m_opened, QStringList{path});
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(prompts.dialogs.size(), 1);
    QCOMPARE(prompts.dialogs.first().kind, FileDialogRequest::Kind::Save);
    QCOMPARE(prompts.dialogs.first().initialName, QStringLiteral("DVD Collection.xlsx"));

    const QStringList lines = readSheet(path);
    // One sheet, four rows (the header plus three discs) and 50 columns; cells are later checked
    // by the header's names, so only the first and last four names are pinned.
    QCOMPARE(lines.value(0), QStringLiteral("1 4 50"));
    const QStringList header = lines.value(1).split('\t');
    QCOMPARE(header.size(), 50);
    QCOMPARE(header.mid(0, 4),
             (QStringList{"s:lngID", "s:strTitle", "s:lngGenre", "s:bytUserReview"}));
    QCOMPARE(header.mid(46),
             (QStringList{"s:bytDiscFormat", "s:binFrontImage", "s:binBackImage", "s:memSummary"}));

    // The day count 35796.0 must come back as a date cell at midnight in the mm-dd-yy format.
    // Currency is scaled by 10,000, so 129900 gives 12.99 in the "$" format. The CRLF in the
    // summary becomes one line feed, shown as \n by the reader. The two pictures are not listed
    // and must be empty cells.
    QHash<QString, QString> zorro = {
        {"lngID", QStringLiteral("n:%1").arg(zorroID)},
        {"strTitle", "s:Zorro"},
        {"lngGenre", "n:7"},
        {"bytUserReview", "n:4"},
        {"datMovieYear", "d:1998-01-01T00:00:00 [mm-dd-yy]"},
        {"lngRegion", "n:2"},
        {"lngCaseType", "n:1"},
        {"lngCurrentLocation", "n:2"},
        {"curCost", "n:12.99 [\"$\"#,##0.00]"},
        {"strStudio", "s:Sony"},
        {"blnWidescreen", "TRUE"},
        {"dblRatio", "n:2.35"},
        {"intRunningTime", "n:136"},
        {"strLocationPurchased", QString::fromUtf8("s:Müller & Söhne")},
        {"bytDiscFormat", "n:2"},
        {"memSummary", "s:A masked\\nhero"}};
    // 36526.5 shows that the fraction of a day is kept: the .5 comes out as 12:00:00.
    QHash<QString, QString> alien = {{"lngID", QStringLiteral("n:%1").arg(alienID)},
                                     {"strTitle", "s:alien"},
                                     {"datDatePurchased", "d:2000-01-01T12:00:00 [mm-dd-yy]"}};
    // Brazil's ID is not captured; as the third disc added it is expected to be 3. Its cost of -50
    // scales to -0.005, kept unrounded under a two-place format.
    QHash<QString, QString> brazil = {
        {"lngID", "n:3"}, {"strTitle", "s:Brazil"}, {"curCost", "n:-0.005 [\"$\"#,##0.00]"}};
    // Row order is by title ignoring case ("alien", "Brazil", "Zorro"), not the order in which the
    // discs were added.
    const QList<QHash<QString, QString>> expected{alien, brazil, zorro};
    for (int r = 0; r < expected.size(); ++r) {
        const QStringList cells = lines.value(r + 2).split('\t');
        QCOMPARE(cells.size(), 50);
        for (int c = 0; c < 50; ++c) {
            const QString column = header.at(c).mid(2);
            // A column missing from the row's map falls back to its type default, so alien's
            // untouched lngRegion must read n:0 and a missing picture an empty cell.
            const QString wanted = expected.at(r).value(column, defaultCell(column));
            QVERIFY2(cells.at(c) == wanted, qPrintable(QStringLiteral("row %1 %2: %3, wanted %4")
                                                           .arg(r + 2)
                                                           .arg(column, cells.at(c), wanted)));
        }
    }
}

// With no discs the export must stop before any dialog: the queued answer goes unused and no file
// appears, hidden ones included.
void SpreadsheetExportTest::emptyCollectionStartsNothing() {
    ProgramFolder folder;
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    prompts.choose(folder.filePath("DVD Collection.xlsx"));
    triggerExcelExport(*window);
    QVERIFY(prompts.dialogs.isEmpty());
    QVERIFY(prompts.messages.isEmpty());
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), before);
}

// No answer is queued, so the one save dialog is cancelled and the folder must stay unchanged.
void SpreadsheetExportTest::cancelWritesNothing() {
    ProgramFolder folder;
    folder.addDisc("Heat");
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    triggerExcelExport(*window);
    QCOMPARE(prompts.dialogs.size(), 1);
    QVERIFY(prompts.messages.isEmpty());
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), before);
}

void SpreadsheetExportTest::moreRowsThanTheOldLimit() {
    ProgramFolder folder;
    // One recursive SQL statement inserts 33,000 titles zero-padded to five digits. The name "all"
    // without an ending must be saved as all.xlsx, with 33,001 rows counting the header.
    folder.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 33000) "
                "INSERT INTO Discs (strTitle) SELECT printf('Title %05d', i) FROM n");
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    prompts.choose(folder.filePath("all"));
    triggerExcelExport(*window);
    QCOMPARE(m_opened, QStringList{folder.filePath("all.xlsx")});
    QCOMPARE(readSheet(folder.filePath("all.xlsx"), "size"), QStringList{"1 33001 50"});
}

void SpreadsheetExportTest::unwritableFileIsReported() {
    ProgramFolder folder;
    folder.addDisc("Heat");
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    // The folder in this path does not exist, so the write fails: one message saying so, and
    // nothing opened.
    prompts.choose(folder.filePath("no such folder/DVD Collection.xlsx"));
    triggerExcelExport(*window);
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY(prompts.messages.first().text.contains("could not be written"));
    QVERIFY(m_opened.isEmpty());
}

void SpreadsheetExportTest::longTextsAreCutAndReported() {
    // 40,000 digits, over the 32,767-character cell limit, so both fields that hold it keep only
    // their first 32,767.
    const QString digits = QString("0123456789").repeated(4000);
    const QString x = QString(32766, 'x');
    const QString smiles = QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"); // two U+1F600
    // x fills 32,766 characters, so only the first emoji fits at the cut; smiles.left(2) is that
    // emoji's two UTF-16 units, and the tail is lost.
    const QString starsAtTheCut = x + smiles + "tail";
    // Exactly at the limit by characters but over it by UTF-16 units, this text must come through
    // whole and unreported, showing that characters are what is counted.
    const QString starsThatFit = x.mid(1) + smiles;     // 32,767 characters, 32,769 UTF-16 units
    // The CRLF must come out as one line feed, and this text must not be reported as cut.
    const QString lineEndsThatFit = "a\r\n" + x.mid(2); // 32,767 characters once CRLF is LF
    ProgramFolder folder;
    folder.addDisc("Long summary", {{"memSummary", digits}, {"strStudio", digits.left(33000)}});
    folder.addDisc("Stars at the cut", {{"memSummary", starsAtTheCut}});
    folder.addDisc("Stars that fit", {{"memSummary", starsThatFit}});
    folder.addDisc("Line ends that fit", {{"memSummary", lineEndsThatFit}});
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    const QString path = folder.filePath("DVD Collection.xlsx");
    prompts.choose(path);
    triggerExcelExport(*window);
    QCOMPARE(m_opened, QStringList{path});

    const QStringList lines = readSheet(path);
    const QStringList header = lines.value(1).split('\t');
    const auto cell = [&](int row, const char* column) {
        return lines.value(row + 1).split('\t').value(header.indexOf(QString("s:") + column));
    };
    // Rows in title order: Line ends, Long summary, Stars at the cut, Stars that fit.
    QCOMPARE(cell(1, "memSummary"), "s:a\\n" + x.mid(2));
    QCOMPARE(cell(2, "memSummary"), "s:" + digits.left(32767));
    QCOMPARE(cell(2, "strStudio"), "s:" + digits.left(32767));
    QCOMPARE(cell(3, "memSummary"), "s:" + x + smiles.left(2));
    QCOMPARE(cell(4, "memSummary"), "s:" + starsThatFit);

    // One message gives the limit, the count of 3 cut texts and each disc and field that was cut,
    // but neither disc whose title ends in "fit".
    QCOMPARE(prompts.messages.size(), 1);
    const QString text = prompts.messages.first().text;
    QVERIFY2(text.contains("32,767") && text.contains(": 3."), qPrintable(text));
    for (const char* named : {"\"Long summary\" (strStudio)", "\"Long summary\" (memSummary)",
                              "\"Stars at the cut\" (memSummary)"})
        QVERIFY2(text.contains(named), qPrintable(text));
    QVERIFY2(!text.contains("fit\""), qPrintable(text));
}

void SpreadsheetExportTest::reportOfManyCutTextsListsTheFirstTen() {
    QList<CutText> cuts;
    for (int i = 1; i <= 12; ++i)
        cuts.append({QStringLiteral("Disc %1").arg(i), "memSummary"});
    // cutTextsMessage is called directly: 12 cut texts give a summary line ending in the total,
    // ten lines for Disc 1 to Disc 10, and one line for the other 2, so 12 lines.
    const QStringList lines = cutTextsMessage(cuts).split('\n');
    QCOMPARE(lines.size(), 12);
    QVERIFY(lines.first().endsWith(": 12."));
    QCOMPARE(lines.at(1), QStringLiteral("\"Disc 1\" (memSummary)"));
    QCOMPARE(lines.at(10), QStringLiteral("\"Disc 10\" (memSummary)"));
    QCOMPARE(lines.last(), QStringLiteral("... and 2 more."));
    // With nothing cut the message is empty.
    QVERIFY(cutTextsMessage({}).isEmpty());
}

void SpreadsheetExportTest::fullDiskKeepsTheOldFile_data() {
    QTest::addColumn<qint64>("room");
    QTest::newRow("no room") << qint64(0);
    // The sheet's rows pass through temporary files whose writes the library
    // does not check: they are cut at the limit while the zip around them,
    // much smaller, is written whole.
    QTest::newRow("sheet cut short inside a sound zip") << qint64(64 * 1024);
}

void SpreadsheetExportTest::fullDiskKeepsTheOldFile() {
    QFETCH(qint64, room);
    ProgramFolder folder;
    // 40 summaries of a 24-character phrase repeated 200 times, 4,800 characters each, give
    // 192,000 characters of text, far more than 64 × 1024.
    for (int i = 0; i < 40; ++i)
        folder.addDisc(QStringLiteral("Title %1").arg(i, 2, 10, QChar('0')),
                       {{"memSummary", QString("A summary that runs on. ").repeated(200)}});
    const QString path = folder.filePath("DVD Collection.xlsx");
    const QByteArray before("the export of last week");
    {
        // An older file sits at the path; a failed export must leave these bytes untouched.
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write(before) == before.size());
    }
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    prompts.choose(path);
    {
        // The braces end FullDisk's scope right after the export, so the checks and the retry
        // below run without it.
        const FullDisk full(room);
        triggerExcelExport(*window);
    }
    QFile older(path);
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), before);
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages.first().text.contains("could not be written"),
             qPrintable(prompts.messages.first().text));
    // No other file matching *.xlsx*, hidden or not, may be left beside the target after the
    // failure.
    QCOMPARE(QDir(folder.path()).entryList({"*.xlsx*"}, QDir::Files | QDir::Hidden),
             QStringList{"DVD Collection.xlsx"});

    // The retry must succeed: 40 discs plus the header make 41 rows.
    prompts.choose(path);
    triggerExcelExport(*window);
    QCOMPARE(m_opened, QStringList{path});
    QCOMPARE(readSheet(path, "size"), QStringList{"1 41 50"});
}

void SpreadsheetExportTest::controlCharactersAreDropped() {
    ProgramFolder folder;
    // NUL, ESC and DEL in the title, 0x1F and the C1 character 0x9F in the summary, and 0x85
    // before the studio must all vanish, while the tab and the line feed from the CRLF are kept.
    folder.addDisc(QStringLiteral("Al") + QChar(0) + "ien" + QChar(0x1B) + QChar(0x7F),
                   {{"memSummary", QStringLiteral("One\r\nTwo") + QChar(0) + "\tthree" +
                                       QChar(0x1F) + QChar(0x9F)},
                    {"strStudio", QChar(0x85) + QStringLiteral("Sony")}});
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    const QString path = folder.filePath("DVD Collection.xlsx");
    prompts.choose(path);
    triggerExcelExport(*window);
    QCOMPARE(m_opened, QStringList{path});
    QVERIFY(prompts.messages.isEmpty());

    const QStringList lines = readSheet(path);
    const QStringList header = lines.value(1).split('\t');
    const QStringList cells = lines.value(2).split('\t');
    const auto cell = [&](const char* column) {
        return cells.value(header.indexOf(QString("s:") + column));
    };
    QCOMPARE(cell("strTitle"), QStringLiteral("s:Alien"));
    QCOMPARE(cell("memSummary"), QStringLiteral("s:One\\nTwo\\tthree"));
    QCOMPARE(cell("strStudio"), QStringLiteral("s:Sony"));
}

// The DVDs' sheet is as without loans; the second one lists every loan, out
// and returned, by the DVD's title, with its dates as dates.
void SpreadsheetExportTest::loansGoToASheetOfTheirOwn() {
    ProgramFolder folder;
    const qint32 heat = folder.addDisc("Heat");
    const qint32 alien = folder.addDisc("Alien");
    // Heat's loan is still out, with a due date and a note; Alien's loan was returned and has
    // neither. The dates are inserted as text.
    folder.exec(QStringLiteral("INSERT INTO Loans (lngID, strBorrower, datLent, datDue, memNote) "
                               "VALUES (%1, 'Ann', '2026-12-01', '2026-12-15', 'booklet');"
                               "INSERT INTO Loans (lngID, strBorrower, datLent, datReturned) "
                               "VALUES (%2, 'Bob', '2026-11-01', '2026-11-20')")
                    .arg(heat)
                    .arg(alien));
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    prompts.choose(folder.filePath("loans.xlsx"));
    triggerExcelExport(*window);
    QCOMPARE(m_opened, QStringList{folder.filePath("loans.xlsx")});
    // Two sheets; the first keeps its header plus two rows and 50 columns.
    QCOMPARE(readSheet(folder.filePath("loans.xlsx"), "size"), QStringList{"2 3 50"});
    const QString date = QStringLiteral("d:2026-%1T00:00:00 [mm-dd-yy]");
    // Sheet 1 has six columns. A date stored as text must come back as a date cell in mm-dd-yy,
    // and an unset date or note is an empty cell between tabs, so Alien's row ends with a tab.
    QCOMPARE(readSheet(folder.filePath("loans.xlsx"), "cells", 1),
             (QStringList{"2 3 6", "s:Title\ts:Borrower\ts:Lent\ts:Due\ts:Returned\ts:Note",
                          "s:Heat\ts:Ann\t" + date.arg("12-01") + "\t" + date.arg("12-15") +
                              "\t\ts:booklet",
                          "s:Alien\ts:Bob\t" + date.arg("11-01") + "\t\t" + date.arg("11-20") +
                              "\t"}));
}

REELBOX_TEST_MAIN(SpreadsheetExportTest)
#include "tst_spreadsheetexport.moc"
