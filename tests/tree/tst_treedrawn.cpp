// What the tree draws: one highlighted row however the selection came
// about (an undone delete among them), and the keyboard focus shown once
// the tree has it from the keyboard.
#include "GroupedCollection.h"

#include <QAction>
#include <QProxyStyle>
#include <QStyleOptionViewItem>

namespace {
// Notes, for one painting of the tree, the rows drawn selected and whether
// a focus frame was drawn for an item.
class DrawnRows : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QStringList selected;
    int focusFrames = 0;
    QStringList focused;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ItemViewItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
                auto* self = const_cast<DrawnRows*>(this);
                if (item->state & State_Selected)
                    self->selected << item->text;
                if (item->state & State_HasFocus)
                    self->focused << item->text;
            }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Styles that draw the frame for the keyboard's focus alone need the flag.
        if (element == PE_FrameFocusRect && qobject_cast<const QTreeView*>(widget) &&
            (option->state & State_KeyboardFocusChange))
            ++const_cast<DrawnRows*>(this)->focusFrames;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};
} // namespace

class TreeDrawnTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void undoneDeleteLeavesOneRowHighlighted_data();
    void undoneDeleteLeavesOneRowHighlighted();
    void keyboardFocusIsDrawn_data();
    void keyboardFocusIsDrawn();

private:
    // Paints the tree as the screen would and notes what was drawn.
    void paintTree();
    void pressUndo(const char* how);

    std::unique_ptr<GroupedCollection> m_c;
    DrawnRows* m_style = nullptr;
};

void TreeDrawnTest::init() {
    m_c = std::make_unique<GroupedCollection>();
}

void TreeDrawnTest::cleanup() {
    if (m_style)
        m_c->tree()->setStyle(nullptr);
    m_c.reset();
    delete m_style;
    m_style = nullptr;
}

void TreeDrawnTest::paintTree() {
    if (!m_style) {
        m_style = new DrawnRows();
        m_c->tree()->setStyle(m_style);
    }
    m_style->selected.clear();
    m_style->focused.clear();
    m_style->focusFrames = 0;
    m_c->tree()->viewport()->repaint();
}

void TreeDrawnTest::pressUndo(const char* how) {
    m_c->window->activateWindow();
    QApplication::setActiveWindow(m_c->window.get());
    if (qstrcmp(how, "Ctrl+Z") == 0) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                      : m_c->window.get();
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        return;
    }
    // Edit > Undo from the keyboard: Alt+E, then the item's access key.
    QTest::keyClick(m_c->window.get(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_U);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TreeDrawnTest::undoneDeleteLeavesOneRowHighlighted_data() {
    QTest::addColumn<QByteArray>("sortOption");
    QTest::addColumn<QByteArray>("undo");
    QTest::addColumn<bool>("deleteButton");
    QTest::newRow("grouped, Delete button, Ctrl+Z") << QByteArray("optGenreSort")
                                                    << QByteArray("Ctrl+Z") << true;
    QTest::newRow("grouped, File menu, Edit > Undo") << QByteArray("optGenreSort")
                                                     << QByteArray("menu") << false;
    QTest::newRow("flat, Delete button, Edit > Undo") << QByteArray("optNoSort")
                                                      << QByteArray("menu") << true;
    QTest::newRow("flat, File menu, Ctrl+Z") << QByteArray("optNoSort") << QByteArray("Ctrl+Z")
                                             << false;
}

// The delete leaves the neighbour current; the undo must not leave it looking
// selected beside the DVD put back.
void TreeDrawnTest::undoneDeleteLeavesOneRowHighlighted() {
    QFETCH(QByteArray, sortOption);
    QFETCH(QByteArray, undo);
    QFETCH(bool, deleteButton);
    QVERIFY(m_c->open(sortOption.constData()));
    m_c->clickDisc(m_c->roninID);
    m_c->prompts.answer(MsgBoxAnswer::Yes);
    if (deleteButton)
        WindowDriver::click(m_c->find("btnDelete"));
    else
        m_c->find<QAction>("mnuDeleteDVD")->trigger();
    QVERIFY(!m_c->disc(m_c->roninID));
    paintTree();
    QCOMPARE(m_style->selected, QStringList());
    pressUndo(undo.constData());
    QVERIFY(m_c->disc(m_c->roninID));
    QCOMPARE(m_c->window->global().currentDisc->id(), m_c->roninID);
    paintTree();
    QCOMPARE(m_style->selected, QStringList{"Ronin"});
    QCOMPARE(m_c->tree()->selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(m_c->tree()->currentIndex(), m_c->tree()->discModel().indexOf(m_c->disc(m_c->roninID)));
}

void TreeDrawnTest::keyboardFocusIsDrawn_data() {
    QTest::addColumn<bool>("dvdOpen");
    QTest::addColumn<bool>("backtab");
    QTest::newRow("nothing open, Tab") << false << false;
    QTest::newRow("DVD open, Tab") << true << false;
    QTest::newRow("DVD open, Backtab") << true << true;
}

// Tab into the tree: an item is current and drawn with the focus frame,
// the open DVD's when there is one; the frame goes when the focus leaves.
void TreeDrawnTest::keyboardFocusIsDrawn() {
    QFETCH(bool, dvdOpen);
    QFETCH(bool, backtab);
    QVERIFY(m_c->open());
    DiscTree* tree = m_c->tree();
    if (dvdOpen) {
        m_c->clickDisc(m_c->alienID);
        m_c->find("txtTitle")->setFocus();
    }
    QWidget* from = backtab ? m_c->find("btnNew") : m_c->find("txtFind");
    from->setFocus(Qt::OtherFocusReason);
    m_c->window->activateWindow();
    QApplication::setActiveWindow(m_c->window.get());
    QTest::keyClick(from, backtab ? Qt::Key_Backtab : Qt::Key_Tab,
                    backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), tree);
    QVERIFY(tree->currentIndex().isValid());
    paintTree();
    QCOMPARE(m_style->focused.size(), 1);
    QVERIFY(m_style->focusFrames > 0);
    if (dvdOpen)
        QCOMPARE(m_style->focused, QStringList{"Alien"});
    // Arriving by the keyboard opens nothing.
    QCOMPARE(m_c->window->global().currentDisc->id(), dvdOpen ? m_c->alienID : 0);
    QTest::keyClick(tree, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != tree);
    paintTree();
    QCOMPARE(m_style->focusFrames, 0);
}

REELBOX_TEST_MAIN(TreeDrawnTest)
#include "tst_treedrawn.moc"
