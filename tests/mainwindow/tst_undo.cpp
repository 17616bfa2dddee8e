// Edit > Undo and Redo through the real window: each kind of change taken
// back and made again, the file's rows compared column by column.
#include "DialogSeam.h"
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "TreeDrag.h"
#include "StartUp.h"
#include "UndoHistory.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QUndoStack>
#include <sqlite3.h>

using namespace WindowDriver;

namespace {
using Rows = QList<QVariantList>;

// Every row of a query, pictures included, read on a connection of the test's own.
Rows readRows(const QString& databasePath, const QString& sql) {
    // Opened read-only on its own handle, so reading cannot change the file and sees only what the
    // window has written to it, not what it holds in memory.
    sqlite3* db = nullptr;
    sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
    Rows rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QVariantList row;
        // Each row holds every column of the statement, blobs included, converted by
        // Connection::columnValue, so two reads compare column by column.
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            row << Connection::columnValue(stmt, i);
        rows << row;
    }
    // The statement is finalized before the close so sqlite3_close_v2 can release the handle at
    // once rather than deferring it.
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return rows;
}

// The tree as shown: each node's text, indented by its depth, in display order.
void walk(const TreeNode* node, int depth, QStringList& lines) {
    // One space per level of depth, so a disc under a genre under the root reads as two spaces and
    // its title; comparing these lists catches a changed text as well as a move to another parent.
    lines << QString(depth, ' ') + node->text;
    for (const TreeNode* child : node->children)
        walk(child, depth + 1, lines);
}

QStringList shownTree(DiscTree* tree) {
    QStringList lines;
    walk(tree->nodes().root(), 0, lines);
    return lines;
}

QByteArray pictureBytes(char fill, int size) {
    // The result is two fixed leading bytes followed by size copies of fill, e.g. ('f', 300) gives
    // 302 bytes; the different fills keep the front and back pictures apart when rows are
    // compared.
    return QByteArray(size, fill).prepend("\xFF\xD8");
}
} // namespace

// Each test fills its own folder with DVDs, opens the window on it, makes one kind of change
// through the controls, then checks that undo restores the stored row and the tree exactly and
// that redo restores the changed ones.
class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldEdits_data();
    void fieldEdits();
    void categoryByDragAndDrop();
    void addDisc();
    void deleteDVDPutsTheSameRowBack();
    void loadPicture();
    void importIsOneStep();
    void importRefusedAfterAnotherProgramsWrite();
    void longChainUndoneAndRedone();
    void refusedAfterAnotherProgramsChange_data();
    void refusedAfterAnotherProgramsChange();
    void textBoxUndoesItsTypingFirst();
    void redoKeysAndTheRenamedCaption();
    void openingAnotherCollectionClearsTheHistory();

private:
    MainWindow& open() {
        // Every test adds its DVDs through m_folder before calling this, so the window starts out
        // with them.
        m_window = WindowDriver::openWindow(m_folder->path());
        return *m_window;
    }
    template <typename T> T* find(const char* name) { return control<T>(m_window.get(), name); }
    DiscTree* tree() { return m_window->controls().tree; }
    // The window's own history, which Ctrl+Z reaches only when the focused widget has nothing of
    // its own to undo.
    QUndoStack& stack() { return UndoHistory::of(*m_window).stack(); }
    QVariantList fullRow(qint32 id) {
        const Rows rows = readRows(m_folder->databasePath(),
                                   QStringLiteral("SELECT * FROM Discs WHERE lngID = %1").arg(id));
        // value(0) of an empty list is an empty QVariantList, so a missing row reads as empty;
        // deleteDVDPutsTheSameRowBack relies on this after the redo.
        return rows.value(0);
    }
    // Every table but SQLite's own, in rowid order.
    QList<Rows> dump() {
        QList<Rows> tables;
        // Tables are sorted by name so two dumps line up table by table, and each is read in rowid
        // order so the same rows compare in the same order.
        const Rows names = readRows(m_folder->databasePath(),
                                    "SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                    "name NOT LIKE 'sqlite_%' ORDER BY name");
        for (const QVariantList& name : names)
            tables << readRows(
                m_folder->databasePath(),
                QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(name[0].toString()));
        return tables;
    }
    // A menu item's text as shown: "&&" is an ampersand, "&" before a letter marks its key.
    static QString shown(const QAction* action) {
        static const QRegularExpression marker(QStringLiteral("&(.)"));
        // The captured character is kept and its marker dropped: "&Undo" becomes "Undo", and in
        // "Pan && Scan" the first "&" captures the second, giving "Pan & Scan".
        return action->text().replace(marker, QStringLiteral("\\1"));
    }
    QString undoText() { return shown(find<QAction>("mnuUndo")); }
    QString redoText() { return shown(find<QAction>("mnuRedo")); }
    // The key goes to the widget with the focus, as a user's would.
    void press(Qt::KeyboardModifiers modifiers, Qt::Key key = Qt::Key_Z) {
        // The window is made active first so the application has a focus widget to give the key
        // to; without one the key goes to the window itself.
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window.get());
        QWidget* target =
            QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
        QTest::keyClick(target, key, modifiers);
    }
    void undoKey() { press(Qt::ControlModifier); }
    void redoKey() { press(Qt::ControlModifier | Qt::ShiftModifier); }
    void redoYKey() { press(Qt::ControlModifier, Qt::Key_Y); }
    qint32 addRichDisc(const QString& title, QVariantMap columns = {}) {
        // These four columns overwrite any the caller passed, so every DVD made here has pictures,
        // a summary and the studio "Fox", which the text box tests expect to find in txtStudio.
        columns.insert("binFrontImage", pictureBytes('f', 300));
        columns.insert("binBackImage", pictureBytes('b', 200));
        columns.insert("memSummary", QStringLiteral("Summary of %1").arg(title));
        columns.insert("strStudio", "Fox");
        return m_folder->addDisc(title, columns);
    }
    void deleteOpenDisc() {
        // The answer is queued before the trigger so it is ready when the confirmation is asked.
        m_prompts->answer(MsgBoxAnswer::Yes);
        find<QAction>("mnuDeleteDVD")->trigger();
    }
    void addDisc(const QString& title) {
        // Yes is queued for any question btnNew raises before the new title is typed and added.
        m_prompts->answer(MsgBoxAnswer::Yes);
        click(find<QPushButton>("btnNew"));
        click(find<QLineEdit>("txtTitle"));
        QTest::keyClicks(find<QLineEdit>("txtTitle"), title);
        click(find<QPushButton>("btnAddDVD"));
    }
    void typeAndLeave(const char* box, const QString& text, const char* next) {
        click(find<QWidget>(box));
        typeInto(find<QWidget>(box), text);
        // Clicking the next control takes the focus out of the box, which is what stores the edit
        // and makes it one step of the history.
        click(find<QWidget>(next));
    }
    void dragToCategory(qint32 id, const QString& category);
    void importCatalogue();

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    // cleanup releases these in the order window, prompts, folder, so the window is gone before
    // its folder is.
    std::unique_ptr<Prompts> m_prompts;
};

void UndoTest::init() {
    // A fresh folder and prompts for every test and every data row; the window waits until the
    // test calls open().
    m_folder = std::make_unique<ProgramFolder>();
    m_prompts = std::make_unique<Prompts>();
}

void UndoTest::cleanup() {
    // An import leaves a dialog handler installed; clearing it keeps it from answering dialogs in
    // the next test.
    DialogSeam::setHandler({});
    m_window.reset();
    m_prompts.reset();
    m_folder.reset();
    QCOMPARE(endedWithStatus(), -1);
}

void UndoTest::fieldEdits_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("editor");
    // page is the tab the editor sits on; leaveTo is empty for the lists because choosing an item
    // stores the change without leaving; step is the text that should follow "Undo " and "Redo ".
    QTest::addColumn<QString>("input"); // typed, or the list item chosen; "" toggles a check box
    QTest::addColumn<QString>("leaveTo");
    QTest::addColumn<QString>("step");
    QTest::newRow("text") << 0 << "txtStudio"
                          << "Brandywine"
                          << "txtDirector"
                          << "Studio change";
    QTest::newRow("title") << 0 << "txtTitle"
                           << "Aliens"
                           << "txtDirector"
                           << "Title change";
    QTest::newRow("money") << 0 << "txtCost"
                           << "12.50"
                           << "txtDirector"
                           << "Cost change";
    QTest::newRow("year") << 0 << "txtMovieYear"
                          << "1979"
                          << "txtDirector"
                          << "Movie Year change";
    QTest::newRow("date") << 0 << "txtDatePurchased"
                          << "2004-05-31"
                          << "txtDirector"
                          << "Date Purchased change";
    QTest::newRow("running time") << 0 << "txtRunningTime"
                                  << "1:57"
                                  << "txtDirector"
                                  << "Running Time change";
    QTest::newRow("ratio") << 2 << "txtRatio"
                           << "2.35"
                           << "chkEnglish"
                           << "Ratio change";
    QTest::newRow("check box") << 2 << "chkEnglish"
                               << ""
                               << "txtRatio"
                               << "Subtitles: English change";
    // The "&" in this caption checks that shown() turns the menu's "&&" back into one ampersand.
    QTest::newRow("check box with an ampersand") << 2 << "chkPanScan"
                                                 << ""
                                                 << "txtRatio"
                                                 << "Pan & Scan change";
    QTest::newRow("genre list") << 0 << "cboGenre"
                                << "Drama"
                                << ""
                                << "Genre change";
    QTest::newRow("case list") << 0 << "cboCaseType"
                               << "Snapper"
                               << ""
                               << "Case Type change";
    QTest::newRow("summary") << 1 << "txtSummary"
                             << "Ripley wakes."
                             << "btnLoadPicture"
                             << "Summary change";
}

void UndoTest::fieldEdits() {
    QFETCH(int, page);
    QFETCH(QString, editor);
    QFETCH(QString, input);
    QFETCH(QString, leaveTo);
    QFETCH(QString, step);
    // Alien starts in genre 1 and Brazil in genre 2, so the tree has two genre nodes and a genre
    // change moves Alien's node.
    const qint32 id = addRichDisc("Alien", {{"lngGenre", 1}, {"lngCaseType", 1}});
    addRichDisc("Brazil", {{"lngGenre", 2}});
    open();
    // Sorting by genre makes the tree's shape depend on lngGenre, so a genre edit and its undo
    // show in the tree.
    find<QRadioButton>("optGenreSort")->click();
    clickDisc(*m_window, id);
    clickTab(*m_window, page);
    // Taken after the DVD is open and the tab shown, so the edit is the only difference between
    // before and after.
    const QVariantList before = fullRow(id);
    const QStringList treeBefore = shownTree(tree());
    QWidget* control = find<QWidget>(editor.toLatin1());
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        // A list is changed by choosing its item directly; no click elsewhere is needed.
        list->setCurrentIndex(list->findText(input));
    } else {
        click(control);
        // An empty input means a check box, toggled with the space bar.
        if (input.isEmpty())
            QTest::keyClick(control, Qt::Key_Space);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(control))
            QTest::keyClicks(text, input);
        else
            typeInto(control, input);
        click(find<QWidget>(leaveTo.toLatin1()));
    }
    const QVariantList after = fullRow(id);
    // Guards against a change that never reached the file, which would let the undo comparison
    // pass on its own.
    QVERIFY(after != before);
    const QStringList treeAfter = shownTree(tree());
    QCOMPARE(undoText(), "Undo " + step);
    // One edit must make exactly one step.
    QCOMPARE(stack().count(), 1);

    undoKey();
    QCOMPARE(fullRow(id), before);
    QCOMPARE(shownTree(tree()), treeBefore);
    // After the undo the same DVD stays selected in the tree and open on the page.
    QCOMPARE(tree()->selectedNode()->key(), QStringLiteral("Node_%1").arg(id));
    QCOMPARE(m_window->global().currentDisc->id(), id);
    QCOMPARE(redoText(), "Redo " + step);
    redoKey();
    QCOMPARE(fullRow(id), after);
    QCOMPARE(shownTree(tree()), treeAfter);
    QCOMPARE(undoText(), "Undo " + step);
    // Neither the edit nor its undo and redo should have shown any message.
    QVERIFY(m_prompts->messages.isEmpty());
}

void UndoTest::dragToCategory(qint32 id, const QString& category) {
    dragDiscToCategory(*m_window, id, category);
}

void UndoTest::categoryByDragAndDrop() {
    // In this file genre 1 is shown under "Action" and "Drama" is stored as genre 3, as the later
    // checks assert.
    const qint32 id = addRichDisc("Alien", {{"lngGenre", 1}});
    addRichDisc("Brazil", {{"lngGenre", 2}});
    open();
    find<QRadioButton>("optGenreSort")->click();
    const QVariantList before = fullRow(id);
    const QStringList treeBefore = shownTree(tree());
    dragToCategory(id, "Drama");
    QCOMPARE(m_folder->column(id, "lngGenre").toInt(), 3);
    QCOMPARE(undoText(), QStringLiteral("Undo Genre change"));
    // Undone through the menu item rather than the key, so that path is covered too.
    find<QAction>("mnuUndo")->trigger();
    QCOMPARE(fullRow(id), before);
    QCOMPARE(shownTree(tree()), treeBefore);
    QCOMPARE(tree()->nodes().find("Node_" + QString::number(id))->parent->key(),
             QStringLiteral("Action"));
    find<QAction>("mnuRedo")->trigger();
    QCOMPARE(m_folder->column(id, "lngGenre").toInt(), 3);
    QCOMPARE(tree()->nodes().find("Node_" + QString::number(id))->parent->key(),
             QStringLiteral("Drama"));
}

void UndoTest::addDisc() {
    addRichDisc("Brazil");
    open();
    // A whole-file dump, so the undo must take back every row the add wrote in any table, not only
    // the one in Discs.
    const QList<Rows> start = dump();
    const QStringList treeBefore = shownTree(tree());
    addDisc("Alien");
    // The added DVD is taken to be the one with the largest lngID.
    const qint32 id = m_folder->scalar("SELECT max(lngID) FROM Discs").toInt();
    const QVariantList added = fullRow(id);
    const QStringList treeAfter = shownTree(tree());
    QCOMPARE(undoText(), QStringLiteral("Undo Add \"Alien\""));
    undoKey();
    QCOMPARE(dump(), start);
    QCOMPARE(shownTree(tree()), treeBefore);
    // After the undo nothing is selected and no DVD is open.
    QVERIFY(!tree()->selectedNode());
    QVERIFY(!m_window->global().currentDisc->isOpen());
    redoKey();
    // Redo puts the DVD back under the same id with the same columns.
    QCOMPARE(fullRow(id), added);
    QCOMPARE(shownTree(tree()), treeAfter);
    QCOMPARE(m_window->global().currentDisc->id(), id);
}

void UndoTest::deleteDVDPutsTheSameRowBack() {
    const qint32 id = addRichDisc("Alien", {{"lngGenre", 1}, {"curCost", 125000}});
    addRichDisc("Brazil", {{"lngGenre", 1}});
    // A 300000-byte random picture and a summary with a line break make the restored row
    // round-trip a large blob and a newline exactly.
    m_folder->exec(QStringLiteral("UPDATE Discs SET binFrontImage = randomblob(300000), "
                                  "memSummary = 'line one' || char(10) || 'two' WHERE lngID = %1")
                       .arg(id));
    open();
    find<QRadioButton>("optGenreSort")->click();
    clickDisc(*m_window, id);
    const QVariantList before = fullRow(id);
    const QStringList treeBefore = shownTree(tree());
    deleteOpenDisc();
    // Only Brazil is left.
    QCOMPARE(m_folder->discCount(), 1);
    QCOMPARE(undoText(), QStringLiteral("Undo Delete \"Alien\""));
    undoKey();
    QCOMPARE(fullRow(id), before);
    QCOMPARE(shownTree(tree()), treeBefore);
    // The undo reopens the restored DVD and shows its title on the page.
    QCOMPARE(m_window->global().currentDisc->id(), id);
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), QStringLiteral("Alien"));
    redoKey();
    QCOMPARE(m_folder->discCount(), 1);
    // An empty fullRow means the row is gone again after the redo.
    QVERIFY(fullRow(id).isEmpty());
    QVERIFY(!tree()->nodes().find("Node_" + QString::number(id)));
}

void UndoTest::loadPicture() {
    const qint32 id = addRichDisc("Alien");
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = m_folder->filePath("new.jpg");
    // A real JPEG in the folder, so the chosen file can be compared byte for byte with what is
    // stored.
    QVERIFY(image.save(path, "JPEG"));
    open();
    clickDisc(*m_window, id);
    clickTab(*m_window, 1);
    const QVariantList before = fullRow(id);
    // The file chooser's answer is queued before the button is clicked.
    m_prompts->choose(path);
    click(find<QPushButton>("btnLoadPicture"));
    const QVariantList after = fullRow(id);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The stored picture is the file's bytes unchanged.
    QCOMPARE(m_folder->column(id, "binFrontImage").toByteArray(), file.readAll());
    QCOMPARE(undoText(), QStringLiteral("Undo Load Picture"));
    undoKey();
    QCOMPARE(fullRow(id), before);
    redoKey();
    QCOMPARE(fullRow(id), after);
}

void UndoTest::importIsOneStep() {
    addRichDisc("Alien");
    open();
    const QList<Rows> start = dump();
    const QStringList treeBefore = shownTree(tree());
    importCatalogue();
    // Alien plus the three rows of the catalogue.
    QCOMPARE(m_folder->discCount(), 4);
    const QList<Rows> imported = dump();
    const QStringList treeAfter = shownTree(tree());
    // The whole import is one step of the history.
    QCOMPARE(stack().count(), 1);
    QCOMPARE(undoText(), QStringLiteral("Undo Import"));
    undoKey();
    // The undo of an import asks nothing.
    QCOMPARE(m_prompts->texts(), QStringList());
    const QList<Rows> undone = dump();
    for (int i = 0; i < undone.size(); ++i)
        QCOMPARE(undone[i].size(), start[i].size());
    QCOMPARE(undone, start);
    QCOMPARE(shownTree(tree()), treeBefore);
    // The genre "Crime", which only the catalogue names, is gone from the list after the undo and
    // back after the redo.
    QCOMPARE(find<QComboBox>("cboGenre")->findText("Crime"), -1);
    redoKey();
    const QList<Rows> redone = dump();
    for (int i = 0; i < redone.size(); ++i)
        QCOMPARE(redone[i], imported[i]);
    QCOMPARE(shownTree(tree()), treeAfter);
    QVERIFY(find<QComboBox>("cboGenre")->findText("Crime") >= 0);
}

void UndoTest::importCatalogue() {
    QFile csv(m_folder->filePath("catalogue.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // A header and three DVDs, separated by semicolons, with CRLF line ends.
    csv.write("Title;Genre;Year\r\nBrazil;Comedy;1985\r\nHeat;Crime;1995\r\nRonin;Action;1998\r\n");
    csv.close();
    // Any dialog with a btnImport button gets it clicked; the handler returns the dialog's result,
    // and cleanup removes it.
    DialogSeam::setHandler([](QDialog& dialog) {
        if (QPushButton* import = dialog.findChild<QPushButton*>("btnImport"))
            import->click();
        return dialog.result();
    });
    m_prompts->choose(csv.fileName());
    find<QAction>("mnuImport")->trigger();
}

// Until its first undo an import's rows are not copied: any write by another
// program since refuses the undo, and nothing is removed.
void UndoTest::importRefusedAfterAnotherProgramsWrite() {
    addRichDisc("Alien");
    open();
    importCatalogue();
    QCOMPARE(m_folder->discCount(), 4);
    // Written through the folder's own connection, as another program would.
    m_folder->exec("UPDATE Discs SET strStudio = 'Other' WHERE strTitle = 'Heat'");
    const QList<Rows> others = dump();
    undoKey();
    QCOMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(m_prompts->messages.first().text,
             QStringLiteral("The imported DVDs were changed by another program since; this step "
                            "cannot be undone."));
    // The refused undo left the file exactly as the other program did.
    QCOMPARE(dump(), others);
    // The step stays on the history, still offered for undo.
    QCOMPARE(undoText(), QStringLiteral("Undo Import"));
}

void UndoTest::longChainUndoneAndRedone() {
    const qint32 alien = addRichDisc("Alien", {{"lngGenre", 1}});
    const qint32 brazil = addRichDisc("Brazil", {{"lngGenre", 2}});
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString picture = m_folder->filePath("blue.jpg");
    QVERIFY(image.save(picture, "JPEG"));
    open();
    find<QRadioButton>("optGenreSort")->click();
    const QList<Rows> start = dump();
    const QStringList treeStart = shownTree(tree());

    // Eight steps in order: Alien's studio, title, genre and picture, adding Heat, the cost of the
    // open Heat, deleting Brazil, and Alien's director.
    clickDisc(*m_window, alien);
    typeAndLeave("txtStudio", "Brandywine", "txtDirector");
    typeAndLeave("txtTitle", "Alien: Director's Cut", "txtDirector");
    find<QComboBox>("cboGenre")->setCurrentIndex(find<QComboBox>("cboGenre")->findText("Drama"));
    clickTab(*m_window, 1);
    m_prompts->choose(picture);
    click(find<QPushButton>("btnLoadPicture"));
    // Back to the first tab before Add, which the remaining steps use.
    clickTab(*m_window, 0);
    addDisc("Heat");
    typeAndLeave("txtCost", "9.99", "txtDirector");
    clickDisc(*m_window, brazil);
    deleteOpenDisc();
    clickDisc(*m_window, alien);
    typeAndLeave("txtDirector", "Scott", "txtStudio");
    const int steps = stack().count();
    QCOMPARE(steps, 8);
    const QList<Rows> end = dump();
    const QStringList treeEnd = shownTree(tree());
    // Messages from the edits are dropped so the final check counts only those from undoing and
    // redoing.
    m_prompts->clear();

    for (int i = 0; i < steps; ++i)
        undoKey();
    // Index 0 means every step was undone; index steps means every step was redone.
    QCOMPARE(stack().index(), 0);
    QCOMPARE(dump(), start);
    QCOMPARE(shownTree(tree()), treeStart);
    for (int i = 0; i < steps; ++i)
        redoKey();
    QCOMPARE(stack().index(), steps);
    QCOMPARE(dump(), end);
    QCOMPARE(shownTree(tree()), treeEnd);
    QCOMPARE(m_prompts->texts(), QStringList());
}

void UndoTest::refusedAfterAnotherProgramsChange_data() {
    QTest::addColumn<QString>("otherChange");
    // %1 is filled with Alien's id: one row is changed in the file, the other removes it.
    QTest::newRow("changed") << "UPDATE Discs SET strStudio = 'Other' WHERE lngID = %1";
    QTest::newRow("deleted") << "DELETE FROM Discs WHERE lngID = %1";
}

void UndoTest::refusedAfterAnotherProgramsChange() {
    QFETCH(QString, otherChange);
    const qint32 id = addRichDisc("Alien");
    const qint32 brazil = addRichDisc("Brazil");
    open();
    clickDisc(*m_window, id);
    typeAndLeave("txtStudio", "Brandywine", "txtDirector");
    clickDisc(*m_window, brazil);
    // The other program's change is made while Brazil, not Alien, is open.
    m_folder->exec(otherChange.arg(id));
    const QList<Rows> others = dump();
    undoKey();
    QCOMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(m_prompts->messages.first().text,
             QStringLiteral(
                 "\"Alien\" was changed by another program since; this step cannot be undone."));
    QCOMPARE(dump(), others);
    // Index 1 means the refused step was not undone.
    QCOMPARE(stack().index(), 1);
    QCOMPARE(undoText(), QStringLiteral("Undo Studio change"));
    // The program goes on: the DVD open before is shown and can be edited.
    QCOMPARE(m_window->global().currentDisc->id(), brazil);
    typeAndLeave("txtDirector", "Gilliam", "txtStudio");
    QCOMPARE(m_folder->column(brazil, "strDirector").toString(), QStringLiteral("Gilliam"));
    // The later edit stored without a further message.
    QCOMPARE(m_prompts->messages.size(), 1);
}

void UndoTest::textBoxUndoesItsTypingFirst() {
    const qint32 id = addRichDisc("Alien");
    open();
    clickDisc(*m_window, id);
    typeAndLeave("txtDirector", "Scott", "txtStudio");
    auto* studio = find<QLineEdit>("txtStudio");
    // typeAndLeave left the focus in txtStudio, so these keys and the next Ctrl+Z go to that box.
    QTest::keyClicks(studio, "xyz");
    QCOMPARE(studio->text(), QStringLiteral("Foxxyz"));
    undoKey();
    // The first Ctrl+Z takes back the box's own typing, and the window's step stays.
    QCOMPARE(studio->text(), QStringLiteral("Fox"));
    QCOMPARE(m_folder->column(id, "strDirector").toString(), QStringLiteral("Scott"));
    QCOMPARE(stack().index(), 1);
    // Nothing left to undo in the box: the key reaches the window's history.
    QVERIFY(!studio->isUndoAvailable());
    // Only now does the key reach the window and undo the director edit, leaving the box's text
    // alone.
    undoKey();
    QCOMPARE(stack().index(), 0);
    QCOMPARE(m_folder->column(id, "strDirector").toString(), QString(""));
    QCOMPARE(studio->text(), QStringLiteral("Fox"));
    // And the summary's box the same way.
    clickTab(*m_window, 1);
    auto* summary = find<QPlainTextEdit>("txtSummary");
    click(summary);
    QTest::keyClicks(summary, " more");
    // Ctrl+Z with the summary's box focused undoes its typing; the window's history keeps index 0
    // and can still redo the undone director edit.
    undoKey();
    QCOMPARE(summary->toPlainText(), QStringLiteral("Summary of Alien"));
    QCOMPARE(stack().index(), 0);
    QVERIFY(stack().canRedo());
}

// Ctrl+Y redoes as Ctrl+Shift+Z does, in a text box first and then in the
// window; the caption follows a rename and its undo.
void UndoTest::redoKeysAndTheRenamedCaption() {
    const qint32 id = addRichDisc("Alien");
    open();
    auto* redo = find<QAction>("mnuRedo");
    // Both redo keys are shortcuts of the same menu item.
    QVERIFY(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    QVERIFY(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    clickDisc(*m_window, id);
    const QString caption = QStringLiteral("Reelbox - Your Handy Film Shelf : ");
    typeAndLeave("txtTitle", "Aliens", "txtStudio");
    // The caption ends with the open DVD's stored title and follows the rename, its undo and its
    // redo.
    QCOMPARE(m_window->windowTitle(), caption + "Aliens");
    undoKey();
    QCOMPARE(m_folder->column(id, "strTitle").toString(), QStringLiteral("Alien"));
    QCOMPARE(m_window->windowTitle(), caption + "Alien");
    // With the focus out of any box holding undone typing, Ctrl+Y redoes the window's step.
    redoYKey();
    QCOMPARE(m_folder->column(id, "strTitle").toString(), QStringLiteral("Aliens"));
    QCOMPARE(m_window->windowTitle(), caption + "Aliens");
    QCOMPARE(stack().index(), 1);

    auto* studio = find<QLineEdit>("txtStudio");
    click(studio);
    QTest::keyClicks(studio, "xyz");
    undoKey();
    QCOMPARE(studio->text(), QStringLiteral("Fox"));
    // Now the box has undone typing, so Ctrl+Y redoes that and leaves the window's history and the
    // stored title as they were.
    redoYKey();
    QCOMPARE(studio->text(), QStringLiteral("Foxxyz"));
    QCOMPARE(stack().index(), 1);
    QCOMPARE(m_folder->column(id, "strTitle").toString(), QStringLiteral("Aliens"));
}

void UndoTest::openingAnotherCollectionClearsTheHistory() {
    const qint32 id = addRichDisc("Alien");
    open();
    clickDisc(*m_window, id);
    typeAndLeave("txtStudio", "Brandywine", "txtDirector");
    QCOMPARE(stack().count(), 1);
    ProgramFolder other;
    CollectionLocation location = m_window->global().location;
    // The same location with only the database file pointed at another folder's file.
    location.databaseFile = other.databasePath();
    QVERIFY(m_window->openCollection(location).ok());
    // Opening the other collection empties the history and disables Undo.
    QCOMPARE(stack().count(), 0);
    QVERIFY(!find<QAction>("mnuUndo")->isEnabled());
}

REELBOX_TEST_MAIN(UndoTest)
#include "tst_undo.moc"
