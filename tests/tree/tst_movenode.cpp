// A change of genre, region or rating moves the open DVD's node between categories.
#include "GroupedCollection.h"
#include "moveNodeToCategory.h"

class MoveNodeTest : public QObject {
    Q_OBJECT

private slots:
    void actionToDrama();
    void lastDVDOutAndBackIn();
    void intoAnEmptyCategory();
    void nameWithParenthesis();
    void sameCategoryChangesNothing();
    void otherViewsAreLeftAlone_data();
    void otherViewsAreLeftAlone();
    void noSelectedNodeFindsTheOpenDVD();
    void selectedCategoryIsNeverMoved();
    void noSelectionAndNoDVDDoesNothing();
    void clearedListStoresNoGenre();
};

// Moves Ronin from Action to Drama. Comedy stays without a count because it holds no DVD. The
// moved node goes last among Drama's children and keeps its text, image and selection. Drama is
// expanded with its open image, and the root still counts all 6 DVDs. Clicking away and back shows
// Ronin again.
void MoveNodeTest::actionToDrama() {
    GroupedCollection c;
    QVERIFY(c.open());
    c.clickDisc(c.roninID);
    c.choose("cboGenre", "Drama");
    QCOMPARE(c.folder.column(c.roninID, "lngGenre").toInt(), 3);
    QCOMPARE(c.categoryTexts(), (QStringList{"No Genre (1)", "Action (2)", "Comedy", "Drama (2)",
                                             "Horror (Classic) (1)"}));
    TreeNode* drama = c.node("Drama");
    TreeNode* moved = c.disc(c.roninID);
    QCOMPARE(moved->parent, drama);
    QCOMPARE(drama->children.back(), moved);
    QCOMPARE(moved->text, QStringLiteral("Ronin"));
    QCOMPARE(moved->image(), QStringLiteral("Disc"));
    QCOMPARE(c.tree()->selectedNode(), moved);
    QVERIFY(c.tree()->isNodeExpanded(drama));
    QCOMPARE(drama->image(), QStringLiteral("Open"));
    QCOMPARE(c.tree()->nodes().root()->text, QStringLiteral("DVD Collection (6)"));
    c.clickDisc(c.heatID);
    c.clickDisc(c.roninID);
    QCOMPARE(c.window->global().currentDisc->title(), QStringLiteral("Ronin"));
    QVERIFY(c.prompts.messages.isEmpty());
}

// Platoon is Drama's only DVD. Moving it out leaves Drama without a count and with its closed
// image, while Action grows to 4. Moving it back gives Drama (1), expanded, and Action returns to
// 3.
void MoveNodeTest::lastDVDOutAndBackIn() {
    GroupedCollection c;
    QVERIFY(c.open());
    c.clickDisc(c.platoonID);
    c.choose("cboGenre", "Action");
    TreeNode* drama = c.node("Drama");
    QCOMPARE(drama->text, QStringLiteral("Drama"));
    QCOMPARE(drama->image(), QStringLiteral("Closed"));
    QCOMPARE(c.node("Action")->text, QStringLiteral("Action (4)"));
    c.choose("cboGenre", "Drama");
    QCOMPARE(drama->text, QStringLiteral("Drama (1)"));
    QVERIFY(c.tree()->isNodeExpanded(drama));
    QCOMPARE(drama->image(), QStringLiteral("Open"));
    QCOMPARE(c.node("Action")->text, QStringLiteral("Action (3)"));
}

// Untitled leaves No Genre for the empty Comedy. Comedy gains "(1)" and is expanded, and No Genre
// loses its count.
void MoveNodeTest::intoAnEmptyCategory() {
    GroupedCollection c;
    QVERIFY(c.open());
    c.clickDisc(c.untitledID);
    c.choose("cboGenre", "Comedy");
    TreeNode* comedy = c.node("Comedy");
    QCOMPARE(comedy->text, QStringLiteral("Comedy (1)"));
    QCOMPARE(c.node("No Genre")->text, QStringLiteral("No Genre"));
    QCOMPARE(c.disc(c.untitledID)->parent, comedy);
    QVERIFY(c.tree()->isNodeExpanded(comedy));
    QCOMPARE(comedy->image(), QStringLiteral("Open"));
    QCOMPARE(c.tree()->selectedNode(), c.disc(c.untitledID));
}

// The category's own name has parentheses. The count is appended after them, as in "(2)". Once
// Heat and Psycho both leave, only the count is removed and "(Classic)" stays.
void MoveNodeTest::nameWithParenthesis() {
    GroupedCollection c;
    QVERIFY(c.open());
    c.clickDisc(c.heatID);
    c.choose("cboGenre", "Horror (Classic)");
    QCOMPARE(c.node("Horror (Classic)")->text, QStringLiteral("Horror (Classic) (2)"));
    c.clickDisc(c.psychoID);
    c.choose("cboGenre", "Comedy");
    c.clickDisc(c.heatID);
    c.choose("cboGenre", "Comedy");
    QCOMPARE(c.node("Horror (Classic)")->text, QStringLiteral("Horror (Classic)"));
    QCOMPARE(c.node("Comedy")->text, QStringLiteral("Comedy (2)"));
}

// Picking the genre the DVD already has keeps the same node object in the same row.
void MoveNodeTest::sameCategoryChangesNothing() {
    GroupedCollection c;
    QVERIFY(c.open());
    c.clickDisc(c.heatID);
    const QStringList before = c.categoryTexts();
    TreeNode* heat = c.disc(c.heatID);
    const int row = heat->row;
    c.choose("cboGenre", "Action");
    QCOMPARE(c.categoryTexts(), before);
    QCOMPARE(c.disc(c.heatID), heat);
    QCOMPARE(heat->row, row);
}

void MoveNodeTest::otherViewsAreLeftAlone_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("unsorted") << "optNoSort";
    QTest::newRow("by rating") << "optRatingSort";
}

// Outside the genre view the new genre is stored, but the tree and Alien's parent stay as they
// were.
void MoveNodeTest::otherViewsAreLeftAlone() {
    QFETCH(QString, option);
    GroupedCollection c;
    QVERIFY(c.open(qPrintable(option)));
    c.clickDisc(c.alienID);
    const QStringList before = WindowDriver::nodeTexts(c.tree());
    TreeNode* parent = c.disc(c.alienID)->parent;
    c.choose("cboGenre", "Drama");
    QCOMPARE(c.folder.column(c.alienID, "lngGenre").toInt(), 3);
    QCOMPARE(WindowDriver::nodeTexts(c.tree()), before);
    QCOMPARE(c.disc(c.alienID)->parent, parent);
}

// With no node selected, the move still finds the open DVD's node, moves it and selects it.
void MoveNodeTest::noSelectedNodeFindsTheOpenDVD() {
    GroupedCollection c;
    QVERIFY(c.open());
    c.clickDisc(c.heatID);
    c.tree()->setSelectedNode(nullptr);
    c.choose("cboGenre", "Drama");
    QCOMPARE(c.disc(c.heatID)->parent, c.node("Drama"));
    QCOMPARE(c.tree()->selectedNode(), c.disc(c.heatID));
    QCOMPARE(c.node("Action")->text, QStringLiteral("Action (2)"));
}

// Pressing the Action category and then the root keeps Heat shown. The genre list then moves Heat
// each time, first to Drama and then to Comedy, and never the pressed node. The 12 nodes are the
// root, 5 categories and 6 DVDs.
void MoveNodeTest::selectedCategoryIsNeverMoved() {
    GroupedCollection c;
    QVERIFY(c.open());
    c.clickDisc(c.heatID);
    for (const char* pressed : {"Action", "Collection"}) {
        WindowDriver::clickTreeNode(c.tree(), c.node(pressed));
        QCOMPARE(c.window->global().currentDisc->id(), c.heatID);
        c.choose("cboGenre", QString::fromLatin1(pressed) == "Action" ? "Drama" : "Comedy");
    }
    QCOMPARE(c.categoryTexts(), (QStringList{"No Genre (1)", "Action (2)", "Comedy (1)",
                                             "Drama (1)", "Horror (Classic) (1)"}));
    QCOMPARE(c.node("Action")->parent, c.tree()->nodes().root());
    QCOMPARE(c.disc(c.heatID)->parent, c.node("Comedy"));
    QCOMPARE(c.tree()->nodes().count(), 12);
}

void MoveNodeTest::noSelectionAndNoDVDDoesNothing() {
    GroupedCollection c;
    QVERIFY(c.open());
    const QStringList before = WindowDriver::nodeTexts(c.tree());
    // Called with no selected node and 0 in place of a DVD; the tree must stay unchanged and
    // unselected.
    moveNodeToCategory(*c.tree(), "Genre", "Genre", 0, "Drama");
    QCOMPARE(WindowDriver::nodeTexts(c.tree()), before);
    QVERIFY(!c.tree()->selectedNode());
}

// Clearing a list is done from code only; it raises the list's handler too.
void MoveNodeTest::clearedListStoresNoGenre() {
    GroupedCollection c;
    QVERIFY(c.open());
    c.clickDisc(c.heatID);
    const QStringList before = WindowDriver::nodeTexts(c.tree());
    // An index of -1 clears the list. Heat's genre is stored as 0 and its node stays where it was.
    c.find<QComboBox>("cboGenre")->setCurrentIndex(-1);
    QCOMPARE(c.folder.column(c.heatID, "lngGenre").toInt(), 0);
    QCOMPARE(WindowDriver::nodeTexts(c.tree()), before);
}

REELBOX_TEST_MAIN(MoveNodeTest)
#include "tst_movenode.moc"
