// File > Export to File: the tree's texts as a text or a web page file.
#include "DesktopOpener.h"
#include "DiscTree.h"
#include "FailingDisk.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>

using namespace WindowDriver;

namespace {
// The save dialog must offer these two filters, text first. exportTo passes one back with each
// answer, and a name typed without an ending takes its ending from it.
const QString kTextFilter = QStringLiteral("Text Only (*.txt)");
const QString kHtmlFilter = QStringLiteral("*.htm;*.html (*.htm *.html)");

// Every line, the last included, is UTF-8 ended by CRLF; an empty list gives no bytes, which is
// the file expected for the root alone.
QByteArray crlfLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// Four fixed opening tag lines, then each given line followed by <br>, then the closing tags, all
// ended by CRLF; lines are not escaped here, so callers pass them already escaped.
QByteArray htmlPage(const QStringList& lines) {
    QStringList page{"<HTML>", "<HEAD>", "</HEAD>", "<BODY>"};
    for (const QString& line : lines)
        page << line + "<br>";
    return crlfLines(page << "</BODY>"
                          << "</HTML>");
}

// "<missing>" makes an unwritten file differ from every expected content, including the empty file
// of the root alone.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Queues the path and filter as the dialog's answer, then triggers the menu; an empty path cancels
// the dialog. A failed QVERIFY returns only from this helper.
void exportTo(MainWindow& window, Prompts& prompts, const QString& path,
              const QString& filter = kTextFilter) {
    auto* action = window.findChild<QAction*>(QStringLiteral("mnuExportToFile"));
    QVERIFY(action && action->isEnabled());
    prompts.choose(path, filter);
    action->trigger();
}

// Two DVDs in Action, one without a genre, in title order "Alien", "Heat", "Zulu".
void addThreeDVDs(ProgramFolder& folder) {
    folder.addDisc("Zulu", {{"lngGenre", 1}});
    folder.addDisc("Heat", {{"lngGenre", 0}});
    folder.addDisc("Alien", {{"lngGenre", 1}});
}
} // namespace

class TreeTextExportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layouts_data();
    void layouts();
    void markupAndAccentsEscapedInHtmlOnly();
    void movedDVDComesLast();
    void sameNameTwiceReplacesTheFile();
    void typedNameWithoutEndingTakesTheFilters_data();
    void typedNameWithoutEndingTakesTheFilters();
    void unknownEndingWritesAndOpensNothing_data();
    void unknownEndingWritesAndOpensNothing();
    void unwritableFileIsReportedAndTheProgramGoesOn();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void controlCharactersAreDropped();
    void cancelDoesNothing();

private:
    QStringList m_opened;
};

// Each test starts with no opened paths and status -1; the handler records each path the program
// asks the desktop to open.
void TreeTextExportTest::init() {
    m_opened.clear();
    endedWithStatus() = -1;
    DesktopOpener::setHandler([this](const QString& path) { m_opened << path; });
}

// Restores the default handler and fails if any status other than -1 was set.
void TreeTextExportTest::cleanup() {
    DesktopOpener::setHandler({});
    QCOMPARE(endedWithStatus(), -1);
}

void TreeTextExportTest::layouts_data() {
    QTest::addColumn<bool>("withDVDs");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("root alone") << false << "optNoSort" << QStringList{};
    QTest::newRow("flat") << true << "optNoSort" << QStringList{"Alien", "Heat", "Zulu"};
    // Heat, with lngGenre 0, counts under No Genre; Alien and Zulu, with 1, make Action (2);
    // genres holding no discs show no count.
    QTest::newRow("by genre") << true << "optGenreSort"
                              << QStringList{"No Genre (1)",     "Action (2)", "Comedy", "Drama",
                                             "Horror (Classic)", "Heat",       "Alien",  "Zulu"};
}

void TreeTextExportTest::layouts() {
    QFETCH(bool, withDVDs);
    QFETCH(QString, option);
    QFETCH(QStringList, lines);
    ProgramFolder folder;
    if (withDVDs)
        addThreeDVDs(folder);
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    // The option is clicked before exporting so that both files come from the chosen view.
    control<QRadioButton>(window.get(), option)->click();

    const QString textPath = folder.filePath("list.txt");
    const QString htmlPath = folder.filePath("list.html");
    exportTo(*window, prompts, textPath);
    exportTo(*window, prompts, htmlPath, kHtmlFilter);

    QCOMPARE(fileBytes(textPath), crlfLines(lines));
    QCOMPARE(fileBytes(htmlPath), htmlPage(lines));
    QCOMPARE(m_opened, (QStringList{textPath, htmlPath}));
    QVERIFY(prompts.messages.isEmpty());
    // The first request is the text export's: a Save As dialog offering both filters and proposing
    // no name.
    const FileDialogRequest& request = prompts.dialogs.first();
    QCOMPARE(request.kind, FileDialogRequest::Kind::Save);
    QCOMPARE(request.title, QStringLiteral("Save As"));
    QCOMPARE(request.filter, kTextFilter + ";;" + kHtmlFilter);
    QCOMPARE(request.initialName, QString());
}

// The text file keeps titles as typed, in UTF-8. The web page escapes <, > and & as entities and
// writes each non-ASCII character as a decimal reference: É as &#201;, and the emoji as one
// reference to its whole code point, 127916, not two surrogates.
void TreeTextExportTest::markupAndAccentsEscapedInHtmlOnly() {
    ProgramFolder folder;
    folder.addDisc("<Untitled>");
    folder.addDisc("Tom & Jerry");
    folder.addDisc(QString::fromUtf8("Émilie 🎬"));
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    exportTo(*window, prompts, folder.filePath("list.txt"));
    exportTo(*window, prompts, folder.filePath("list.htm"), kHtmlFilter);

    QCOMPARE(fileBytes(folder.filePath("list.txt")),
             crlfLines({"<Untitled>", QString::fromUtf8("Émilie 🎬"), "Tom & Jerry"}));
    QCOMPARE(fileBytes(folder.filePath("list.htm")),
             htmlPage({"&lt;Untitled&gt;", "&#201;milie &#127916;", "Tom &amp; Jerry"}));
}

void TreeTextExportTest::movedDVDComesLast() {
    ProgramFolder folder;
    addThreeDVDs(folder);
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    // The window is shown and exposed before the click and the key press so they reach real
    // widgets.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    control<QRadioButton>(window.get(), "optGenreSort")->click();
    DiscTree* tree = window->controls().tree;
    // Alien is selected in the genre view and its genre is stepped down one in the combo box. The
    // export then counts one disc each in Action and Comedy and lists Alien last, after Heat and
    // Zulu.
    clickTreeNode(tree, tree->nodes().find("Node_3")); // Alien
    auto* genres = control<QComboBox>(window.get(), "cboGenre");
    genres->setFocus();
    QTest::keyClick(genres, Qt::Key_Down); // Action -> Comedy
    QCOMPARE(genres->currentText(), QStringLiteral("Comedy"));

    exportTo(*window, prompts, folder.filePath("list.txt"));
    QCOMPARE(fileBytes(folder.filePath("list.txt")),
             crlfLines({"No Genre (1)", "Action (1)", "Comedy (1)", "Drama", "Horror (Classic)",
                        "Heat", "Zulu", "Alien"}));
}

// The flat export written over the genre export must replace the file completely, open it twice,
// raise no message and leave no other list* file.
void TreeTextExportTest::sameNameTwiceReplacesTheFile() {
    ProgramFolder folder;
    addThreeDVDs(folder);
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    const QString path = folder.filePath("list.txt");
    control<QRadioButton>(window.get(), "optGenreSort")->click();
    exportTo(*window, prompts, path);
    control<QRadioButton>(window.get(), "optNoSort")->click();
    exportTo(*window, prompts, path);

    QCOMPARE(fileBytes(path), crlfLines({"Alien", "Heat", "Zulu"}));
    QCOMPARE(m_opened, (QStringList{path, path}));
    QCOMPARE(prompts.messages.size(), 0);
    // Nothing but the file itself is left beside it.
    QCOMPARE(QDir(folder.path()).entryList({"list*"}, QDir::Files | QDir::Hidden),
             QStringList{"list.txt"});
}

void TreeTextExportTest::typedNameWithoutEndingTakesTheFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    // A name typed without an ending, "DVDs", gets the chosen filter's first ending: .txt, or .htm
    // rather than .html. No file named plain DVDs may be made.
    QTest::newRow("text") << kTextFilter << "DVDs.txt";
    QTest::newRow("web page") << kHtmlFilter << "DVDs.htm";
}

void TreeTextExportTest::typedNameWithoutEndingTakesTheFilters() {
    QFETCH(QString, filter);
    QFETCH(QString, written);
    ProgramFolder folder;
    folder.addDisc("Heat");
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    exportTo(*window, prompts, folder.filePath("DVDs"), filter);
    QCOMPARE(m_opened, QStringList{folder.filePath(written)});
    QVERIFY(fileBytes(folder.filePath(written)).contains("Heat"));
    QVERIFY(!QFile::exists(folder.filePath("DVDs")));
}

void TreeTextExportTest::unknownEndingWritesAndOpensNothing_data() {
    QTest::addColumn<QString>("name");
    // Endings are matched case-sensitively and on the last suffix only, so ".TXT", ".doc" and
    // ".txt.bak" are all refused.
    QTest::newRow("upper-case ending") << "list.TXT";
    QTest::newRow("other ending") << "list.doc";
    QTest::newRow("ending like a folder's") << "list.txt.bak";
}

void TreeTextExportTest::unknownEndingWritesAndOpensNothing() {
    QFETCH(QString, name);
    ProgramFolder folder;
    folder.addDisc("Heat");
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    exportTo(*window, prompts, folder.filePath(name));
    QVERIFY(!QFile::exists(folder.filePath(name)));
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.first().caption, QStringLiteral("Reelbox"));
    // The single message must name all three accepted endings, each in double quotes.
    for (const char* ending : {"\".txt\"", "\".htm\"", "\".html\""})
        QVERIFY2(prompts.messages.first().text.contains(QLatin1String(ending)), ending);
}

void TreeTextExportTest::unwritableFileIsReportedAndTheProgramGoesOn() {
    ProgramFolder folder;
    folder.addDisc("Heat");
    // A folder named taken.txt makes the second path unwritable; after both failures it must still
    // be a folder, and the window must still be enabled.
    QVERIFY(QDir(folder.path()).mkdir("taken.txt"));
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    exportTo(*window, prompts, folder.filePath("no such folder/list.txt"));
    exportTo(*window, prompts, folder.filePath("taken.txt"));

    QCOMPARE(prompts.messages.size(), 2);
    QVERIFY(prompts.messages.at(0).text.contains("could not be written"));
    // The second message names the path with the platform's separators.
    QVERIFY(prompts.messages.at(1).text.contains(
        QDir::toNativeSeparators(folder.filePath("taken.txt"))));
    QVERIFY(QFileInfo(folder.filePath("taken.txt")).isDir());
    QVERIFY(m_opened.isEmpty());
    QVERIFY(window->isEnabled());
}

void TreeTextExportTest::cancelDoesNothing() {
    ProgramFolder folder;
    folder.addDisc("Heat");
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    // An empty path cancels the one dialog: no message, nothing opened, and the folder listing
    // unchanged, hidden files included.
    exportTo(*window, prompts, QString());
    QCOMPARE(prompts.dialogs.size(), 1);
    QVERIFY(prompts.messages.isEmpty());
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), before);
}

void TreeTextExportTest::fullDiskKeepsTheOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<qint64>("room");
    // room is given to FullDisk during the second export. The genre export's first line, "No Genre
    // (1)" plus CRLF, is 14 bytes, so 8 cuts it. The web page's four opening tag lines take 33
    // bytes, so 40 cuts inside its first line.
    QTest::newRow("text, no room") << "list.txt" << kTextFilter << qint64(0);
    QTest::newRow("text, full half way") << "list.txt" << kTextFilter << qint64(8);
    QTest::newRow("web page, full half way") << "list.htm" << kHtmlFilter << qint64(40);
}

// The export of the genre view is longer than the room left and than the
// file written before from the flat view.
void TreeTextExportTest::fullDiskKeepsTheOldFile() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(qint64, room);
    ProgramFolder folder;
    addThreeDVDs(folder);
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    const QString path = folder.filePath(name);
    exportTo(*window, prompts, path, filter);
    // The flat view's file is the baseline that the failed export must leave byte for byte.
    const QByteArray before = fileBytes(path);
    QVERIFY(before.contains("Heat"));
    control<QRadioButton>(window.get(), "optGenreSort")->click();
    {
        const FullDisk full(room);
        exportTo(*window, prompts, path, filter);
    }
    QCOMPARE(fileBytes(path), before);
    // Only the first, successful export opened the file; the failure adds one message naming the
    // path.
    QCOMPARE(m_opened, QStringList{path});
    QCOMPARE(prompts.messages.size(), 1);
    const QString message = prompts.messages.first().text;
    QVERIFY2(message.contains("could not be written") &&
                 message.contains(QDir::toNativeSeparators(path)),
             qPrintable(message));
    // Neither a partial file nor a hidden .list file may remain next to the target.
    QCOMPARE(QDir(folder.path()).entryList({"list*", ".list*"}, QDir::Files | QDir::Hidden),
             QStringList{name});

    // With room again, the same export goes through.
    exportTo(*window, prompts, path, filter);
    // "Action (2)" appears only in the genre view, so it shows that the retry wrote the new
    // content.
    QVERIFY(fileBytes(path).contains("Action (2)"));
    QCOMPARE(m_opened, (QStringList{path, path}));
    QCOMPARE(prompts.messages.size(), 1);
}

// Control characters show nothing and a NUL ends a text early in many
// readers: they are dropped; tab is kept, markup escaped as before.
void TreeTextExportTest::controlCharactersAreDropped() {
    // NUL, ESC, DEL, 0x85 and 0x1F are scattered through the title; only "Alien", the tab and
    // "<2>" survive.
    const QString title = QStringLiteral("Al") + QChar(0) + "ien" + QChar(0x1B) + QChar(0x7F) +
                          QChar(0x85) + "\t<2>" + QChar(0x1F);
    ProgramFolder folder;
    folder.addDisc(title);
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    exportTo(*window, prompts, folder.filePath("list.txt"));
    exportTo(*window, prompts, folder.filePath("list.htm"), kHtmlFilter);

    QCOMPARE(fileBytes(folder.filePath("list.txt")), crlfLines({"Alien\t<2>"}));
    QCOMPARE(fileBytes(folder.filePath("list.htm")), htmlPage({"Alien\t&lt;2&gt;"}));
    QVERIFY(prompts.messages.isEmpty());
}

REELBOX_TEST_MAIN(TreeTextExportTest)
#include "tst_treetextexport.moc"
