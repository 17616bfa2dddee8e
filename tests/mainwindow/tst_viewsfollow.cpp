// Every view shows what the file holds after each change, its undo and its
// redo, whoever made the change: the tree, the details list, the find's
// results (a find is active throughout) and the open page, compared with
// the rows read back from the file.
#include "DetailsModel.h"
#include "DetailsView.h"
#include "DialogSeam.h"
#include "DiscTree.h"
#include "FindFilter.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "TreeDrag.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

using namespace WindowDriver;

namespace {
// Each value is one way make() changes the file; TitleUndoneWithAnotherOpen opens Brazil after the
// edit, so the undo must update views of a DVD that is not open.
enum class Change { OpenTitle, TitleUndoneWithAnotherOpen, Add, Delete, MoveByList, MoveByDrag,
                    LoadPicture, Import };
int discNodes(const TreeNode* node) {
    // Counts disc nodes at every depth; checkViews compares the total with the stored count to
    // catch nodes left over from a deleted or undone DVD.
    int count = node->isDisc() ? 1 : 0;
    for (const TreeNode* child : node->children)
        count += discNodes(child);
    return count;
}
} // namespace
// Needed so Change can be a column of the test data.
Q_DECLARE_METATYPE(Change)

class ViewsFollowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void viewsShowTheStoredValues_data();
    void viewsShowTheStoredValues();

private:
    template <typename T> T* find(const char* name) { return control<T>(m_window.get(), name); }
    DiscTree* tree() { return m_window->controls().tree; }
    void make(Change change);
    void press(Qt::KeyboardModifiers modifiers, Qt::Key key) {
        // The key goes to the focused widget, or to the window when nothing has the focus.
        QApplication::setActiveWindow(m_window.get());
        QWidget* target =
            QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
        QTest::keyClick(target, key, modifiers);
    }
    void typeAndLeave(const char* box, const QString& text) {
        click(find<QWidget>(box));
        typeInto(find<QWidget>(box), text);
        // Clicking txtDirector takes the focus out of the edited box, which stores the edit.
        click(find<QWidget>("txtDirector"));
    }
    void dragToCategory(qint32 id, const QString& category);
    void checkViews(const char* when);

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Prompts> m_prompts;
    // Set in init and used by make() to open Alien or Brazil.
    qint32 m_alien = 0, m_brazil = 0;
};

void ViewsFollowTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_prompts = std::make_unique<Prompts>();
    // Genres 1, 2 and 3 put each DVD under its own genre node; the empty summaries give every row
    // the same stored starting value.
    m_alien = m_folder->addDisc("Alien", {{"lngGenre", 1}, {"memSummary", ""}});
    m_brazil = m_folder->addDisc("Brazil", {{"lngGenre", 2}, {"memSummary", ""}});
    m_folder->addDisc("Casablanca", {{"lngGenre", 3}, {"memSummary", ""}});
    m_window = openWindow(m_folder->path());
    find<QRadioButton>("optGenreSort")->click();
    // The details list is read once shown, and then kept as the file changes.
    find<QAction>("mnuViewDetails")->trigger();
    find<QAction>("mnuViewTree")->trigger();
    // Every title holds an "a": the find lists them all, and a DVD it lists
    // must show what the file holds.
    click(find<QLineEdit>("txtFind"));
    QTest::keyClicks(find<QLineEdit>("txtFind"), "a");
}

void ViewsFollowTest::cleanup() {
    DialogSeam::setHandler({});
    m_window.reset();
    m_prompts.reset();
    m_folder.reset();
    QCOMPARE(endedWithStatus(), -1);
}

void ViewsFollowTest::dragToCategory(qint32 id, const QString& category) {
    dragDiscToCategory(*m_window, id, category);
}

void ViewsFollowTest::make(Change change) {
    switch (change) {
    case Change::OpenTitle:
        clickDisc(*m_window, m_alien);
        typeAndLeave("txtTitle", "Alien Director's Cut");
        return;
    case Change::TitleUndoneWithAnotherOpen:
        clickDisc(*m_window, m_alien);
        typeAndLeave("txtTitle", "Alien Director's Cut");
        clickDisc(*m_window, m_brazil);
        return;
    case Change::Add:
        m_prompts->answer(MsgBoxAnswer::Yes);
        click(find<QPushButton>("btnNew"));
        click(find<QLineEdit>("txtTitle"));
        QTest::keyClicks(find<QLineEdit>("txtTitle"), "Heat");
        click(find<QPushButton>("btnAddDVD"));
        return;
    case Change::Delete:
        clickDisc(*m_window, m_brazil);
        m_prompts->answer(MsgBoxAnswer::Yes);
        // Deleted through the button rather than the menu item.
        click(find<QPushButton>("btnDelete"));
        return;
    case Change::MoveByList: {
        clickDisc(*m_window, m_alien);
        auto* genre = find<QComboBox>("cboGenre");
        genre->setFocus();
        QTest::keyClick(genre, Qt::Key_Down); // Action to the next genre, Comedy
        return;
    }
    case Change::MoveByDrag:
        clickDisc(*m_window, m_alien);
        dragToCategory(m_alien, QStringLiteral("Drama"));
        return;
    case Change::LoadPicture: {
        QImage image(30, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = m_folder->filePath("new.jpg");
        QVERIFY(image.save(path, "JPEG"));
        clickDisc(*m_window, m_alien);
        clickTab(*m_window, 1);
        m_prompts->choose(path);
        click(find<QPushButton>("btnLoadPicture"));
        return;
    }
    case Change::Import: {
        QFile csv(m_folder->filePath("catalogue.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // Two DVDs with a header, so the import brings the file to five.
        csv.write("Title;Genre\r\nHeat;Crime\r\nRan;Action\r\n");
        csv.close();
        DialogSeam::setHandler([](QDialog& dialog) {
            if (QPushButton* import = dialog.findChild<QPushButton*>("btnImport"))
                import->click();
            return dialog.result();
        });
        m_prompts->choose(csv.fileName());
        find<QAction>("mnuImport")->trigger();
        return;
    }
    }
}

// Each DVD of the file with its title under its genre's node in the tree, its
// row in the details list with its title, listed by the find; no other DVD
// anywhere; the open page showing the open DVD's stored title.
void ViewsFollowTest::checkViews(const char* when) {
    // Lets queued view updates run before the views are read.
    QCoreApplication::processEvents();
    // group_concat gives the ids separated by commas; with no rows it gives nothing, and
    // SkipEmptyParts leaves the set empty.
    const QString ids = m_folder->scalar("SELECT group_concat(lngID) FROM Discs").toString();
    QSet<qint32> stored;
    for (const QString& id : ids.split(',', Qt::SkipEmptyParts))
        stored.insert(id.toInt());
    DetailsModel& rows = m_window->details().model();
    // The title column is found by its header, so the check does not depend on column order.
    int titleColumn = -1;
    for (int c = 0; c < rows.columnCount(); ++c)
        if (rows.headerData(c, Qt::Horizontal).toString() == QLatin1String("Title"))
            titleColumn = c;
    QVERIFY2(titleColumn >= 0, when);
    // The list has exactly one row per stored DVD, so no extra rows survive a delete or an undo.
    QCOMPARE(rows.rowCount(), stored.size());
    for (qint32 id : stored) {
        const QString title = m_folder->column(id, "strTitle").toString();
        // The genre's name by join, or "No Genre" when the DVD's genre matches none; it must be
        // the key of the node the DVD sits under.
        const QString genre = m_folder
                                  ->scalar(QStringLiteral("SELECT ifnull((SELECT strGenre FROM "
                                                          "Genres JOIN Discs USING (lngGenre) "
                                                          "WHERE lngID = %1), 'No Genre')")
                                               .arg(id))
                                  .toString();
        const TreeNode* node = tree()->nodes().findDisc(id);
        QVERIFY2(node, qPrintable(QStringLiteral("%1: no node for %2").arg(when, title)));
        QCOMPARE(node->text, title);
        QCOMPARE(node->parent->key(), genre);
        const int row = rows.rowOf(id);
        QVERIFY2(row >= 0, qPrintable(QStringLiteral("%1: no row for %2").arg(when, title)));
        QCOMPARE(rows.data(rows.index(row, titleColumn)).toString(), title);
        QVERIFY2(m_window->findFilter().shows(id), when);
    }
    QCOMPARE(discNodes(tree()->nodes().root()), stored.size());
    const CurrentDisc& open = *m_window->global().currentDisc;
    // The page is compared only when a DVD is open, since after an undone add or a delete none may
    // be.
    if (open.isOpen())
        QCOMPARE(find<QLineEdit>("txtTitle")->text(),
                 m_folder->column(open.id(), "strTitle").toString());
}

void ViewsFollowTest::viewsShowTheStoredValues_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("title of the open DVD") << Change::OpenTitle;
    QTest::newRow("title undone while another DVD is open") << Change::TitleUndoneWithAnotherOpen;
    QTest::newRow("Add DVD") << Change::Add;
    QTest::newRow("Delete DVD") << Change::Delete;
    QTest::newRow("genre by its list") << Change::MoveByList;
    QTest::newRow("genre by drag and drop") << Change::MoveByDrag;
    QTest::newRow("Load Picture") << Change::LoadPicture;
    QTest::newRow("import") << Change::Import;
}

// Undone by Ctrl+Z and by the menu item, redone by Ctrl+Shift+Z and Ctrl+Y.
void ViewsFollowTest::viewsShowTheStoredValues() {
    QFETCH(Change, change);
    // The first step does nothing so the starting views are checked too; then done, undone,
    // redone, undone, redone, with each undo and redo path used once.
    const std::function<void()> steps[] = {
        [] {},
        [&] { make(change); },
        [&] { press(Qt::ControlModifier, Qt::Key_Z); },
        [&] { press(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z); },
        [&] { find<QAction>("mnuUndo")->trigger(); },
        [&] { press(Qt::ControlModifier, Qt::Key_Y); }};
    const char* const after[] = {"at first",
                                 "done",
                                 "undone by Ctrl+Z",
                                 "redone by Ctrl+Shift+Z",
                                 "undone by Edit > Undo",
                                 "redone by Ctrl+Y"};
    // Stops at the first stage whose check failed, so the report names that stage.
    for (int i = 0; i < 6; ++i) {
        steps[i]();
        checkViews(after[i]);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(m_prompts->messages.size() <= 1); // the question of Add or Delete, no error
    // No message may say the step was refused because of another program.
    QCOMPARE(m_prompts->texts().filter("another program").size(), 0);
}

REELBOX_TEST_MAIN(ViewsFollowTest)
#include "tst_viewsfollow.moc"
