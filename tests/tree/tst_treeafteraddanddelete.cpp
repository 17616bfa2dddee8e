// After Add DVD and Delete DVD the tree shows exactly what building it anew
// from the file shows: every node at its place, counts, pictures, open nodes.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace WindowDriver;

// Qt Test class that starts the program on a fresh ProgramFolder for each test function, drives
// Add DVD and Delete DVD through the window's controls, and compares the tree read by treeState
// with the tree read after the same sort option is clicked again. init fills the folder, open
// starts the window and picks the sort, and prepare applies the user's earlier step.
class TreeAfterAddAndDeleteTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Releases the window first and then the folder it was started on; init builds a new folder,
    // so each test function starts from the same ten discs.
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }

    void addShowsWhatABuildShows_data();
    void addShowsWhatABuildShows();
    void deleteShowsWhatABuildShows_data();
    void deleteShowsWhatABuildShows();
    void deletingTheLastDVDLeavesTheRootAlone();

private:
    void open(const QString& sortOption);
    void prepare(const QString& before);
    void addDisc(const QString& title);
    // Only a tree that no longer stands as built is built anew; otherwise the
    // one node changes and the view keeps its place.
    static bool builtAnew(const QString& before) {
        // Only these two names give true; the empty name and "collapse" give false, so the tests
        // then expect no model reset at all.
        return before == QLatin1String("rename") || before == QLatin1String("other program");
    }
    // Every node in creation order with its parent, row, text, picture and
    // whether it is open, then the selected node.
    QStringList treeState();
    // The state after the sort option is clicked again, which builds the tree anew.
    QStringList rebuiltState(const QString& sortOption);
    template <typename T> T* find(const QString& name) { return control<T>(m_window.get(), name); }
    DiscTree* tree() { return m_window->controls().tree; }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    // Maps "title genre", such as "Heat 1" or "Zorro -1", to the id the folder gave that disc; the
    // genre is in the key because "Brazil" is stored twice, with genres 3 and 0.
    QMap<QString, qint32> m_ids;
};

// Titles that the user's order and the file's order place differently, equal
// titles, a category id below 1, one that names no genre, an empty genre.
void TreeAfterAddAndDeleteTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    const struct {
        const char* title;
        int genre;
        int rating;
    } discs[] = {{"Heat", 1, 3},   {"alien", 1, 0},  {"Alien", 1, 2},  {"Brazil", 3, 1},
                 {"Émilie", 0, 1}, {"Brazil", 0, 0}, {"Zorro", -1, 2}, {"Orphan", 99, 3},
                 {"Psycho", 7, 3}, {"Ran", 3, 0}};
    // Each key joins title and genre with a space, so {"Zorro", -1} is stored as "Zorro -1", the
    // form deleteShowsWhatABuildShows_data names its discs by.
    for (const auto& disc : discs)
        m_ids.insert(QStringLiteral("%1 %2").arg(QString::fromUtf8(disc.title)).arg(disc.genre),
                     m_folder->addDisc(QString::fromUtf8(disc.title),
                                       {{"lngGenre", disc.genre}, {"lngRating", disc.rating}}));
}

void TreeAfterAddAndDeleteTest::open(const QString& sortOption) {
    // The program is started on this folder's path and shown, and no control is clicked until the
    // window is exposed.
    m_window = startProgram(m_folder->path());
    QVERIFY(m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // rebuiltState later clicks this same button to read the tree as built anew in this order.
    find<QRadioButton>(sortOption)->click();
}

// What the user did before the command: nothing, collapsed a category, renamed
// a title (the tree then no longer stands in build order), or another program
// added a DVD to the file.
void TreeAfterAddAndDeleteTest::prepare(const QString& before) {
    if (before == QLatin1String("collapse")) {
        // In genre sort a category node has the key "Action"; the flat sort has none, so the root
        // is collapsed instead, which is the "flat, root collapsed" row.
        TreeNode* category = tree()->nodes().find(QStringLiteral("Action"));
        if (!category)
            category = tree()->nodes().root();
        // The node is clicked first so that the Left key acts on it; Left on an open node closes
        // it, which QVERIFY checks.
        clickTreeNode(tree(), category);
        QTest::keyClick(tree(), Qt::Key_Left);
        QVERIFY(!tree()->isNodeExpanded(category));
    } else if (before == QLatin1String("rename")) {
        // Heat is retitled, then Ran is clicked to move away; the QCOMPARE confirms the new title
        // reached the file, so Aardvark now stands where Heat stood in build order.
        clickDisc(*m_window, m_ids.value("Heat 1"));
        typeInto(find<QLineEdit>("txtTitle"), QStringLiteral("Aardvark"));
        clickDisc(*m_window, m_ids.value("Ran 3"));
        QCOMPARE(m_folder->column(m_ids.value("Heat 1"), "strTitle").toString(),
                 QStringLiteral("Aardvark"));
    } else if (before == QLatin1String("other program")) {
        // The row goes straight into the folder's file, not through the window, with only a title
        // and genre 1.
        m_folder->addDisc(QStringLiteral("Casablanca"), {{"lngGenre", 1}});
    }
}

void TreeAfterAddAndDeleteTest::addDisc(const QString& title) {
    // Prompts answers Yes; being local, that answer holds only during this call, and its messages
    // list records what was shown.
    Prompts prompts;
    prompts.answer(MsgBoxAnswer::Yes);
    click(find<QPushButton>("btnNew"));
    click(find<QLineEdit>("txtTitle"));
    QTest::keyClicks(find<QLineEdit>("txtTitle"), title);
    click(find<QPushButton>("btnAddDVD"));
    QCOMPARE(prompts.messages.size(), 1);
}

QStringList TreeAfterAddAndDeleteTest::treeState() {
    QStringList state;
    TreeNodes& nodes = tree()->nodes();
    // Nodes are numbered from 1 up to count, so the loop is one-based.
    for (int i = 1; i <= nodes.count(); ++i) {
        TreeNode* node = nodes.item(i);
        // A collapsed node with key K, parent P, row 2, text T and picture Closed reads "K | P #2
        // | T | Closed"; an open one gains " | open", and the root gets an empty parent key.
        state << QStringLiteral("%1 | %2 #%3 | %4 | %5%6")
                     .arg(node->key(), node->parent ? node->parent->key() : QString())
                     .arg(node->row)
                     .arg(node->text, node->image(),
                          tree()->isNodeExpanded(node) ? QStringLiteral(" | open") : QString());
    }
    TreeNode* selected = tree()->selectedNode();
    // When nothing is selected the line ends after the colon, which deleteShowsWhatABuildShows
    // checks through state.last().
    state << QStringLiteral("selected: ") + (selected ? selected->key() : QString());
    return state;
}

QStringList TreeAfterAddAndDeleteTest::rebuiltState(const QString& sortOption) {
    // Callers take treeState before calling this, so the two lists set the tree as changed in
    // place against the tree after the click.
    find<QRadioButton>(sortOption)->click();
    return treeState();
}

void TreeAfterAddAndDeleteTest::addShowsWhatABuildShows_data() {
    // parentKey is the key of the node the added DVD must sit under: "Collection" when flat, "No
    // Genre" or "No Rating" when grouped, since only a title is typed for it.
    QTest::addColumn<QString>("sortOption");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("parentKey");
    QTest::newRow("flat, first") << "optNoSort"
                                 << ""
                                 << "Aardvark"
                                 << "Collection";
    // "Brazil" is already stored twice, so the added one makes a third equal title.
    QTest::newRow("flat, among equal titles") << "optNoSort"
                                              << ""
                                              << "Brazil"
                                              << "Collection";
    QTest::newRow("flat, lower case beside upper") << "optNoSort"
                                                   << ""
                                                   << "alien"
                                                   << "Collection";
    QTest::newRow("flat, accent among its letter") << "optNoSort"
                                                   << ""
                                                   << "Emilie"
                                                   << "Collection";
    QTest::newRow("flat, last") << "optNoSort"
                                << ""
                                << "zzz"
                                << "Collection";
    QTest::newRow("flat, root collapsed") << "optNoSort"
                                          << "collapse"
                                          << "Dune"
                                          << "Collection";
    QTest::newRow("flat, title renamed") << "optNoSort"
                                         << "rename"
                                         << "Dune"
                                         << "Collection";
    QTest::newRow("flat, other program") << "optNoSort"
                                         << "other program"
                                         << "Dune"
                                         << "Collection";
    QTest::newRow("genre, file order") << "optGenreSort"
                                       << ""
                                       << "alien"
                                       << "No Genre";
    QTest::newRow("genre, equal titles") << "optGenreSort"
                                         << ""
                                         << "Brazil"
                                         << "No Genre";
    QTest::newRow("genre, category collapsed") << "optGenreSort"
                                               << "collapse"
                                               << "Dune"
                                               << "No Genre";
    QTest::newRow("genre, title renamed") << "optGenreSort"
                                          << "rename"
                                          << "Dune"
                                          << "No Genre";
    QTest::newRow("genre, other program") << "optGenreSort"
                                          << "other program"
                                          << "Dune"
                                          << "No Genre";
    // A Heat with rating 3 is already stored; the new one has no rating and must go under No
    // Rating.
    QTest::newRow("rating") << "optRatingSort"
                            << ""
                            << "Heat"
                            << "No Rating";
}

void TreeAfterAddAndDeleteTest::addShowsWhatABuildShows() {
    QFETCH(QString, sortOption);
    QFETCH(QString, before);
    QFETCH(QString, title);
    QFETCH(QString, parentKey);
    open(sortOption);
    prepare(before);
    // Attached after prepare, so only resets during addDisc are counted.
    QSignalSpy resets(&tree()->discModel(), &QAbstractItemModel::modelReset);
    addDisc(title);
    QCOMPARE(resets.size(), builtAnew(before) ? 1 : 0);
    const QStringList state = treeState();
    // The new DVD must be selected, show the typed title under the expected parent, and be the
    // window's current disc.
    TreeNode* added = tree()->selectedNode();
    QVERIFY(added);
    QCOMPARE(added->text, title);
    QCOMPARE(added->parent->key(), parentKey);
    QCOMPARE(m_window->global().currentDisc->title(), title);
    QCOMPARE(state, rebuiltState(sortOption));
}

void TreeAfterAddAndDeleteTest::deleteShowsWhatABuildShows_data() {
    QTest::addColumn<QString>("sortOption");
    QTest::addColumn<QString>("before");
    // disc names an m_ids key such as "Alien 1"; a title alone would not tell the two Brazil rows
    // apart.
    QTest::addColumn<QString>("disc");
    QTest::newRow("flat, first") << "optNoSort"
                                 << ""
                                 << "alien 1";
    QTest::newRow("flat, one of equal titles") << "optNoSort"
                                               << ""
                                               << "Brazil 0";
    QTest::newRow("flat, title renamed") << "optNoSort"
                                         << "rename"
                                         << "Zorro -1";
    QTest::newRow("flat, other program") << "optNoSort"
                                         << "other program"
                                         << "Zorro -1";
    QTest::newRow("genre, one of three") << "optGenreSort"
                                         << ""
                                         << "Alien 1";
    // Psycho is the only disc with genre 7, so deleting it leaves its category with no DVD.
    QTest::newRow("genre, last one out") << "optGenreSort"
                                         << ""
                                         << "Psycho 7";
    QTest::newRow("genre, genre naming no row") << "optGenreSort"
                                                << ""
                                                << "Orphan 99";
    QTest::newRow("genre, category collapsed") << "optGenreSort"
                                               << "collapse"
                                               << "Ran 3";
    QTest::newRow("genre, title renamed") << "optGenreSort"
                                          << "rename"
                                          << "Ran 3";
    QTest::newRow("genre, other program") << "optGenreSort"
                                          << "other program"
                                          << "Ran 3";
    QTest::newRow("region") << "optRegionSort"
                            << ""
                            << "Émilie 0";
}

void TreeAfterAddAndDeleteTest::deleteShowsWhatABuildShows() {
    QFETCH(QString, sortOption);
    QFETCH(QString, before);
    QFETCH(QString, disc);
    open(sortOption);
    prepare(before);
    const qint32 id = m_ids.value(disc);
    clickDisc(*m_window, id);
    Prompts prompts;
    prompts.answer(MsgBoxAnswer::Yes);
    // Started after the disc is clicked, so only resets from the delete are counted.
    QSignalSpy resets(&tree()->discModel(), &QAbstractItemModel::modelReset);
    click(find<QPushButton>("btnDelete"));
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(resets.size(), builtAnew(before) ? 1 : 0);
    // A null strTitle from the folder means the row is gone from the file.
    QVERIFY(m_folder->column(id, "strTitle").isNull());
    const QStringList state = treeState();
    // Disc nodes are keyed "Node_" plus the id, so id 7 is looked for as "Node_7".
    QVERIFY(!tree()->nodes().find(QStringLiteral("Node_%1").arg(id)));
    QCOMPARE(state.last(), QStringLiteral("selected: "));
    QCOMPARE(state, rebuiltState(sortOption));
}

void TreeAfterAddAndDeleteTest::deletingTheLastDVDLeavesTheRootAlone() {
    m_window.reset();
    // The folder init filled is replaced by one holding only Heat in genre 1.
    m_folder = std::make_unique<ProgramFolder>();
    const qint32 id = m_folder->addDisc(QStringLiteral("Heat"), {{"lngGenre", 1}});
    open(QStringLiteral("optGenreSort"));
    clickDisc(*m_window, id);
    Prompts prompts;
    prompts.answer(MsgBoxAnswer::Yes);
    click(find<QPushButton>("btnDelete"));
    // The root's text carries the DVD count, here (0) once the only DVD is gone.
    QCOMPARE(tree()->nodes().root()->text, QStringLiteral("DVD Collection (0)"));
    QCOMPARE(tree()->nodes().find(QStringLiteral("Action"))->text, QStringLiteral("Action"));
    // The emptied Action category stays with the Closed picture, and the rebuilt tree must show
    // the same.
    QCOMPARE(tree()->nodes().find(QStringLiteral("Action"))->image(), QStringLiteral("Closed"));
    const QStringList state = treeState();
    QCOMPARE(state, rebuiltState(QStringLiteral("optGenreSort")));
}

REELBOX_TEST_MAIN(TreeAfterAddAndDeleteTest)
#include "tst_treeafteraddanddelete.moc"
