// Dragging a DVD node onto a category node changes the DVD's category.
#include "GroupedCollection.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWindow>

class DragDropTest : public QObject {
    Q_OBJECT

private slots:
    void acceptedDropMovesThroughTheList();
    void drops_data();
    void drops();
    void unsortedViewRefusesEveryDrop();
    void onlyALeftPressOnADVDArmsADrag();

private:
    // Presses on the node and moves with the button held, through the window:
    // a left press on a DVD node starts its drag.
    static void pressAndMove(GroupedCollection& c, TreeNode* pressed,
                             Qt::MouseButton button = Qt::LeftButton);
    // The drag events that the windowing system then sends to the tree.
    static void dropAt(GroupedCollection& c, QPoint target, bool dropped = true);
    // A whole drag: the press and move that start it, then the drop events on target.
    static void drag(GroupedCollection& c, TreeNode* dragged, QPoint target) {
        pressAndMove(c, dragged);
        dropAt(c, target);
    }
};

void DragDropTest::pressAndMove(GroupedCollection& c, TreeNode* pressed, Qt::MouseButton button) {
    QWindow* window = c.window->windowHandle();
    // The node's point is mapped from the viewport to the window, because the mouse events go to
    // the window.
    const QPoint from = c.tree()->viewport()->mapTo(c.window.get(), c.pointOf(pressed));
    QTest::mousePress(window, button, {}, from);
    // A 3 px move with the button held follows the press.
    QTest::mouseMove(window, from + QPoint(0, 3));
}

// The drag events are built by hand. The data has the DVD node type with an empty payload and is
// sent straight to the viewport. The enter event must be accepted. With dropped false, only enter
// and move arrive, so the hover state can be inspected.
void DragDropTest::dropAt(GroupedCollection& c, QPoint target, bool dropped) {
    QMimeData data;
    data.setData(kDiscNodeMimeType, QByteArray());
    QWidget* viewport = c.tree()->viewport();
    QDragEnterEvent enter(target, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(target, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    if (!dropped)
        return;
    QDropEvent drop(target, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
}

// Ronin goes from Action to Drama. The press makes Ronin the shown DVD. Hovering over Comedy
// without dropping highlights Comedy. The drop on Drama stores genre 3, updates the genre list,
// moves the node and changes the counts from 1 to 2 and from 3 to 2. It also expands Drama and
// clears the highlight.
void DragDropTest::acceptedDropMovesThroughTheList() {
    GroupedCollection c;
    QVERIFY(c.open());
    pressAndMove(c, c.disc(c.roninID));
    QCOMPARE(c.window->global().currentDisc->id(), c.roninID);
    dropAt(c, c.pointOf(c.node("Comedy")), false);
    QCOMPARE(c.tree()->dropHighlight(), c.node("Comedy"));
    dropAt(c, c.pointOf(c.node("Drama")));
    QCOMPARE(c.folder.column(c.roninID, "lngGenre").toInt(), 3);
    QCOMPARE(c.find<QComboBox>("cboGenre")->currentText(), QStringLiteral("Drama"));
    QCOMPARE(c.disc(c.roninID)->parent, c.node("Drama"));
    QCOMPARE(c.node("Drama")->text, QStringLiteral("Drama (2)"));
    QCOMPARE(c.node("Action")->text, QStringLiteral("Action (2)"));
    QVERIFY(c.tree()->isNodeExpanded(c.node("Drama")));
    QVERIFY(!c.tree()->dropHighlight());
}

// Each row names a place where a drop must change nothing. "Ronin" is a category that the test
// adds, keyed like the DVD's title.
void DragDropTest::drops_data() {
    QTest::addColumn<QString>("target"); // a node's key, or empty space
    QTest::newRow("no genre") << "No Genre";
    QTest::newRow("category beginning with No") << "No Budget";
    QTest::newRow("root") << "Collection";
    QTest::newRow("another DVD") << "Node_1";
    QTest::newRow("empty space") << "";
    QTest::newRow("its own category") << "Action";
    QTest::newRow("category named as the DVD") << "Ronin";
}

void DragDropTest::drops() {
    QFETCH(QString, target);
    GroupedCollection c;
    // Adds the genres No Budget (8) and Ronin (9) before opening, so they appear as categories.
    c.folder.exec("INSERT INTO Genres VALUES (8, 'No Budget'), (9, 'Ronin')");
    QVERIFY(c.open());
    const QStringList before = WindowDriver::nodeTexts(c.tree());
    // The empty-space point is 10 px in and 5 px above the viewport's bottom. The next line checks
    // that no node is there.
    const QPoint point = target.isEmpty() ? QPoint(10, c.tree()->viewport()->height() - 5)
                                          : c.pointOf(c.node(target));
    QVERIFY(target.isEmpty() == !c.tree()->nodeAt(point));
    pressAndMove(c, c.disc(c.roninID)); // loads Ronin, which stores its default covers
    // The counter is read after the press, so only the drop itself could change the file.
    const quint32 counter = c.folder.fileChangeCounter();
    dropAt(c, point);
    // Node texts, the file, Ronin's genre (1, Action), the highlight and the prompts must all be
    // as before.
    QCOMPARE(WindowDriver::nodeTexts(c.tree()), before);
    QCOMPARE(c.folder.fileChangeCounter(), counter);
    QCOMPARE(c.folder.column(c.roninID, "lngGenre").toInt(), 1);
    QVERIFY(!c.tree()->dropHighlight());
    QVERIFY(c.prompts.messages.isEmpty());
}

void DragDropTest::unsortedViewRefusesEveryDrop() {
    GroupedCollection c;
    QVERIFY(c.open("optNoSort"));
    const QStringList before = WindowDriver::nodeTexts(c.tree());
    // In the unsorted view Ronin is dragged onto the root and onto Platoon; neither drop may move
    // it.
    for (TreeNode* target : {c.tree()->nodes().root(), c.disc(c.platoonID)})
        drag(c, c.disc(c.roninID), c.pointOf(target));
    QCOMPARE(WindowDriver::nodeTexts(c.tree()), before);
    QCOMPARE(c.folder.column(c.roninID, "lngGenre").toInt(), 1);
}

// A right press and move, then its release, arms no drag, so the later drop leaves Ronin in
// Action.
void DragDropTest::onlyALeftPressOnADVDArmsADrag() {
    GroupedCollection c;
    QVERIFY(c.open());
    pressAndMove(c, c.disc(c.roninID), Qt::RightButton);
    QTest::mouseRelease(c.window->windowHandle(), Qt::RightButton);
    dropAt(c, c.pointOf(c.node("Drama")));
    QCOMPARE(c.folder.column(c.roninID, "lngGenre").toInt(), 1);

    // A left press on a DVD arms; a later left press on a category disarms.
    WindowDriver::clickTreeNode(c.tree(), c.disc(c.roninID));
    QCOMPARE(c.window->global().currentDisc->id(), c.roninID);
    QCOMPARE(c.tree()->dropHighlight(), c.disc(c.roninID));
    // The left press on Comedy selects it and clears the highlight, while Ronin stays the shown
    // DVD. The drop on Drama then moves nothing, and Drama keeps its single DVD.
    pressAndMove(c, c.node("Comedy"));
    QCOMPARE(c.tree()->selectedNode(), c.node("Comedy"));
    QVERIFY(!c.tree()->dropHighlight());
    QCOMPARE(c.window->global().currentDisc->id(), c.roninID);
    dropAt(c, c.pointOf(c.node("Drama")));
    QCOMPARE(c.folder.column(c.roninID, "lngGenre").toInt(), 1);
    QCOMPARE(c.node("Drama")->text, QStringLiteral("Drama (1)"));
}

REELBOX_TEST_MAIN(DragDropTest)
#include "tst_dragdrop.moc"
