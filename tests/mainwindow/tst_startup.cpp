// Opening the collection: the tree in its four views, the lists and the control states.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "fillTree.h"
#include "MainWindow.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

using namespace WindowDriver;

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void emptyCollectionShowsRootAlone();
    void lookupListsInIdOrder();
    void browseStateAfterStartUp();
    void flatViewListsTitlesAsAPersonSortsThem();
    void groupedViews_data();
    void groupedViews();
    void bigIdsKeepTheirKeys();
    void categoryNodesShowOpenOrClosedFolder();
    void everyControlHasAnAccessibleName();
};

// An empty collection shows only the root, collapsed, and start-up raises no prompt.
void StartUpTest::emptyCollectionShowsRootAlone() {
    ProgramFolder folder;
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    DiscTree* tree = window->controls().tree;
    QCOMPARE(nodeTexts(tree), QStringList{"DVD Collection (0)"});
    QVERIFY(!tree->isNodeExpanded(tree->nodes().root()));
    QCOMPARE(window->windowTitle(), QStringLiteral("Reelbox - Your Handy Film Shelf"));
    QVERIFY(prompts.messages.isEmpty());

    // The genre view still lists every genre with "No Genre" first. Nodes are numbered from 1 with
    // the root at 1, so the loop runs from 2 through count inclusive. Each category has no
    // children, so each is Closed and collapsed.
    control<QRadioButton>(window.get(), "optGenreSort")->click();
    QCOMPARE(nodeTexts(tree), (QStringList{"DVD Collection (0)", "No Genre", "Action", "Comedy", "Drama",
                                           "Horror (Classic)"}));
    for (int i = 2; i <= tree->nodes().count(); ++i) {
        QCOMPARE(tree->nodes().item(i)->image(), QStringLiteral("Closed"));
        QVERIFY(!tree->isNodeExpanded(tree->nodes().item(i)));
    }
}

void StartUpTest::lookupListsInIdOrder() {
    ProgramFolder folder;
    // Rows go in out of id order, yet the combo lists G (2), PG (5), R (9). ratingIds keeps those
    // ids from index 1 on, and ratingCount matches the 3 rows.
    folder.exec("DELETE FROM Ratings; INSERT INTO Ratings VALUES (9,'R'),(2,'G'),(5,'PG')");
    auto window = startProgram(folder.path());
    QVERIFY(window);
    auto* ratings = control<QComboBox>(window.get(), "cboRating");
    QCOMPARE(ratings->count(), 3);
    QCOMPARE(ratings->itemText(0), QStringLiteral("G"));
    QCOMPARE(ratings->itemText(2), QStringLiteral("R"));
    QCOMPARE(window->global().ratingIds.mid(1, 3), (QVector<qint32>{2, 5, 9}));
    QCOMPARE(window->global().ratingCount, qint16(3));
    QCOMPARE(ratings->currentIndex(), -1);
    // Four entries, the genres without "No Genre".
    QCOMPARE(control<QComboBox>(window.get(), "cboGenre")->count(), 4);
}

// One disc and nothing open: navigation and sorting are enabled, and every editing control is
// disabled.
void StartUpTest::browseStateAfterStartUp() {
    ProgramFolder folder;
    folder.addDisc("Alien");
    auto window = startProgram(folder.path());
    QVERIFY(window);
    for (const char* name : {"treDiscs", "btnNew", "tabMain", "optNoSort", "optGenreSort",
                             "optRegionSort", "optRatingSort", "fraSort"})
        QVERIFY2(control<QWidget>(window.get(), name)->isEnabled(), name);
    // Nothing is open, so there is nothing to delete.
    for (const char* name : {"btnDelete", "txtTitle", "txtDirector", "cboGenre", "fraGeneral",
                             "chkDVDROM", "txtSummary"})
        QVERIFY2(!control<QWidget>(window.get(), name)->isEnabled(), name);
    QVERIFY(control<QPushButton>(window.get(), "btnAddDVD")->isHidden());
    QVERIFY(control<QRadioButton>(window.get(), "optNoSort")->isChecked());
    QVERIFY(control<QGroupBox>(window.get(), "fraGeneral")->isVisibleTo(window.get()));
    QVERIFY(!control<QGroupBox>(window.get(), "fraCoversSummary")->isVisibleTo(window.get()));
    QCOMPARE(control<QTabBar>(window.get(), "tabMain")->currentIndex(), 0);
    QCOMPARE(control<QLineEdit>(window.get(), "txtTitle")->text(), QString());
    QCOMPARE(control<QLineEdit>(window.get(), "txtTitle")->accessibleName(), QStringLiteral("Title"));
    QCOMPARE(control<QLineEdit>(window.get(), "txtStudio")->accessibleName(), QStringLiteral("Studio"));
    QCOMPARE(window->global().editMode, EditMode::None);
}

// Titles sort without regard to case, and on ties lower case comes before upper. "Émilie" sorts
// among the E's rather than after Z, and duplicates are kept. Unlike the empty collection, the
// root starts expanded.
void StartUpTest::flatViewListsTitlesAsAPersonSortsThem() {
    ProgramFolder folder;
    for (const char* title : {"Zorro", "alien", "Émilie", "Alien", "Brazil", "alien"})
        folder.addDisc(QString::fromUtf8(title));
    auto window = startProgram(folder.path());
    QVERIFY(window);
    const QStringList texts = nodeTexts(window->controls().tree);
    QCOMPARE(texts.first(), QStringLiteral("DVD Collection (6)"));
    QCOMPARE(texts.mid(1), (QStringList{"alien", "alien", "Alien", "Brazil", QString::fromUtf8("Émilie"), "Zorro"}));
    QVERIFY(
        window->controls().tree->isNodeExpanded(window->controls().tree->nodes().root()));
}

void StartUpTest::groupedViews_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("texts");
    // A count follows a category only when it has discs: "Action (2)" but a bare "Comedy". In the
    // region view, Untitled, Psycho and the first Heat have no region, giving "No Region (3)".
    // None of the four discs has a rating.
    QTest::newRow("genre") << "optGenreSort"
                           << QStringList{"DVD Collection (4)", "No Genre (1)", "Action (2)", "Comedy",
                                          "Drama", "Horror (Classic) (1)"};
    QTest::newRow("region") << "optRegionSort"
                            << QStringList{"DVD Collection (4)", "No Region (3)", "Region 1", "Region 2 (1)"};
    QTest::newRow("rating") << "optRatingSort"
                            << QStringList{"DVD Collection (4)", "No Rating (4)", "G", "PG", "R"};
}

void StartUpTest::groupedViews() {
    QFETCH(QString, option);
    QFETCH(QStringList, texts);
    ProgramFolder folder;
    folder.addDisc("Heat", {{"lngGenre", 1}});
    folder.addDisc("Heat", {{"lngGenre", 1}, {"lngRegion", 2}});
    folder.addDisc("Psycho", {{"lngGenre", 7}});
    folder.addDisc("Untitled");
    auto window = startProgram(folder.path());
    QVERIFY(window);
    control<QRadioButton>(window.get(), option)->click();
    const QStringList shown = nodeTexts(window->controls().tree);
    QCOMPARE(shown.mid(0, texts.size()), texts);
    // Each of the four discs appears once, under its category, after the category nodes.
    QCOMPARE(shown.size(), texts.size() + 4);
    DiscTree* tree = window->controls().tree;
    // A category with discs shows the Open image and is expanded. An empty one is Closed and
    // collapsed.
    for (int i = 2; i <= texts.size(); ++i) {
        TreeNode* category = tree->nodes().item(i);
        QCOMPARE(category->image(),
                 category->childCount() ? QStringLiteral("Open") : QStringLiteral("Closed"));
        QCOMPARE(tree->isNodeExpanded(category), category->childCount() > 0);
    }
    // Going back to the flat view lists both Heat discs in title order.
    control<QRadioButton>(window.get(), "optNoSort")->click();
    QCOMPARE(nodeTexts(tree), (QStringList{"DVD Collection (4)", "Heat", "Heat", "Psycho", "Untitled"}));
}

// 40000 passes 32767 and 70000 passes 65535, yet the node key stays "Node_70000" and
// selectedDiscId returns the full id. Selecting the root gives -1.
void StartUpTest::bigIdsKeepTheirKeys() {
    ProgramFolder folder;
    folder.exec("INSERT INTO Discs (lngID, strTitle) VALUES (40000, 'Big'), (70000, 'Bigger')");
    auto window = startProgram(folder.path());
    QVERIFY(window);
    DiscTree* tree = window->controls().tree;
    TreeNode* node = tree->nodes().find("Node_70000");
    QVERIFY(node);
    QCOMPARE(node->text, QStringLiteral("Bigger"));
    tree->setSelectedNode(node);
    QCOMPARE(selectedDiscId(*tree), 70000);
    tree->setSelectedNode(tree->nodes().root());
    QCOMPARE(selectedDiscId(*tree), -1);
}

// Collapsing and expanding a category switches its image. The root keeps "Open" even when
// collapsed.
void StartUpTest::categoryNodesShowOpenOrClosedFolder() {
    ProgramFolder folder;
    folder.addDisc("Heat", {{"lngGenre", 1}});
    auto window = startProgram(folder.path());
    QVERIFY(window);
    control<QRadioButton>(window.get(), "optGenreSort")->click();
    DiscTree* tree = window->controls().tree;
    TreeNode* action = tree->nodes().find("Action");
    tree->collapse(tree->discModel().indexOf(action));
    QCOMPARE(action->image(), QStringLiteral("Closed"));
    tree->expand(tree->discModel().indexOf(action));
    QCOMPARE(action->image(), QStringLiteral("Open"));
    TreeNode* root = tree->nodes().root();
    tree->collapse(tree->discModel().indexOf(root));
    QCOMPARE(root->image(), QStringLiteral("Open"));
}

// The registry must hold more than 80 controls. Entries that are not widgets are skipped, and each
// widget needs an accessible name that isn't blank. "Pan & Scan" keeps its ampersand as text.
void StartUpTest::everyControlHasAnAccessibleName() {
    ProgramFolder folder;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    const QList<QObject*>& controls = window->controls().registry;
    QVERIFY(controls.size() > 80);
    for (QObject* control : controls) {
        auto* widget = qobject_cast<QWidget*>(control);
        if (!widget)
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(widget->objectName()));
    }
    QCOMPARE(control<QComboBox>(window.get(), "cboCurrentLocation")->accessibleName(),
             QStringLiteral("Current Location"));
    QCOMPARE(QAccessible::queryAccessibleInterface(control<QWidget>(window.get(), "chkPanScan"))
                 ->text(QAccessible::Name),
             QStringLiteral("Pan & Scan"));
}

REELBOX_TEST_MAIN(StartUpTest)
#include "tst_startup.moc"
