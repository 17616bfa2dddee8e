// File > Print DVD List on a real print queue whose pages come out as PDF
// files; the printed lines are read back from the PDF.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAction>
#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <pwd.h>
#include <unistd.h>

using namespace WindowDriver;

namespace {
// The queue writes into the printing user's own PDF folder.
QDir printedFolder() {
    // getpwuid gives the effective user's home folder; with no entry the prefix is empty and the
    // folder becomes /PDF at the filesystem root.
    const passwd* user = getpwuid(geteuid());
    return QDir(QString::fromLocal8Bit(user ? user->pw_dir : "") + QStringLiteral("/PDF"));
}

// Waits up to 30 seconds and returns standard output only when the exit code is 0; otherwise the
// result is an empty string, which printAndWait reads as a file not yet readable.
QString runTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(30000);
    return tool.exitCode() == 0 ? QString::fromUtf8(tool.readAllStandardOutput()) : QString();
}

// Holds the non-blank printed lines in order across all pages, and the page count; pageCount stays
// 0 when pdfinfo gives no Pages line.
struct PrintedDocument {
    QStringList lines;
    int pageCount = 0;
};

PrintedDocument readPrinted(const QString& path) {
    PrintedDocument document;
    // pdftotext writes to standard output when given "-". Form feeds mark page breaks, so they are
    // stripped and lines that are blank after trimming are dropped, joining all pages into one
    // list.
    const QString text = runTool("pdftotext", {path, "-"});
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().remove('\f').isEmpty())
            document.lines << QString(line).remove('\f').trimmed();
    const QString info = runTool("pdfinfo", {path});
    for (const QString& line : info.split('\n'))
        if (line.startsWith("Pages:"))
            document.pageCount = line.mid(6).trimmed().toInt();
    return document;
}
} // namespace

class PrintListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printsTheTreesTexts_data();
    void printsTheTreesTexts();

private:
    QString printAndWait(MainWindow& window);
};

// Fails every row up front when Qt finds no default printer, and creates the PDF folder so
// printAndWait has a folder to list.
void PrintListTest::initTestCase() {
    QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(),
             "no default printer: start the test print queue with scripts/start-print-queue.sh");
    printedFolder().mkpath(".");
}

QString PrintListTest::printAndWait(MainWindow& window) {
    // Names present before printing are ignored, so only a PDF that appears afterwards counts; a
    // missing or disabled action returns an empty path at once.
    const QStringList before = printedFolder().entryList({"*.pdf"}, QDir::Files);
    auto* action = window.findChild<QAction*>(QStringLiteral("mnuPrintDVDList"));
    if (!action || !action->isEnabled())
        return QString();
    action->trigger();
    QString found;
    // The queue can show the file before it is complete, so a new name counts only once pdfinfo
    // can read it; with several new PDFs the last one listed wins.
    auto findNew = [&] {
        for (const QString& name : printedFolder().entryList({"*.pdf"}, QDir::Files))
            if (!before.contains(name))
                found = printedFolder().filePath(name);
        return !found.isEmpty() && !runTool("pdfinfo", {found}).isEmpty();
    };
    if (!QTest::qWaitFor(findNew, 30000))
        return QString();
    return found;
}

void PrintListTest::printsTheTreesTexts_data() {
    QTest::addColumn<int>("discs");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("pages"); // at least, for the long list
    // Each row gives the discs to create, the sort option to click, the exact non-blank lines
    // expected, and the pages: exact when 1, a minimum otherwise.
    QTest::newRow("root alone") << 0 << "optNoSort" << QStringList{} << 1;
    QTest::newRow("flat") << 3 << "optNoSort" << QStringList{"Alien", "Heat", "Tom & Jerry"} << 1;
    // Heat is added without lngGenre and is expected under No Genre (1); the two discs with
    // lngGenre 1 make Action (2).
    QTest::newRow("by genre") << 3 << "optGenreSort"
                              << QStringList{"No Genre (1)", "Action (2)",       "Comedy",
                                             "Drama",        "Horror (Classic)", "Heat",
                                             "Alien",        "Tom & Jerry"}
                              << 1;
    QStringList many;
    // Padding to three digits keeps "Title 001" to "Title 150" in numeric order as text, matching
    // printf('Title %03d') in the SQL that creates them.
    for (int i = 1; i <= 150; ++i)
        many << QStringLiteral("Title %1").arg(i, 3, 10, QLatin1Char('0'));
    QTest::newRow("several pages") << 150 << "optNoSort" << many << 2;
}

void PrintListTest::printsTheTreesTexts() {
    QFETCH(int, discs);
    QFETCH(QString, option);
    QFETCH(QStringList, lines);
    QFETCH(int, pages);
    ProgramFolder folder;
    if (discs == 3) {
        folder.addDisc("Tom & Jerry", {{"lngGenre", 1}});
        folder.addDisc("Heat");
        folder.addDisc("Alien", {{"lngGenre", 1}});
    } else if (discs > 0) {
        folder.exec(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO Discs (strTitle) SELECT printf('Title %03d', i) FROM n")
                .arg(discs));
    }
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    control<QRadioButton>(window.get(), option)->click();
    const QString printed = printAndWait(*window);
    QVERIFY2(!printed.isEmpty(), "nothing came out of the print queue");
    const PrintedDocument document = readPrinted(printed);
    // Removed before the comparisons because a failing QCOMPARE returns from the test, and a
    // leftover PDF would sit in the folder the next row snapshots.
    QFile::remove(printed);
    QCOMPARE(document.lines, lines);
    if (pages == 1)
        QCOMPARE(document.pageCount, 1);
    else
        QVERIFY2(document.pageCount >= pages, qPrintable(QString::number(document.pageCount)));
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(endedWithStatus(), -1);
}

REELBOX_TEST_MAIN(PrintListTest)
#include "tst_printlist.moc"
