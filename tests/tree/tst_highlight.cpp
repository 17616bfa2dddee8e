// Every way the highlight in the tree can move, each followed by Delete DVD and
// by a category move: a command acts only on the DVD that is both highlighted
// and shown, and a press of any button but the left one moves nothing.
#include "GroupedCollection.h"

#include <QPushButton>
#include <QWindow>

namespace {
// Each way of input that might move the tree's highlight away from Heat.
enum class Way {
    RightClick,
    MiddleClick,
    RightDoubleClick,
    RightPressAndMove,
    CancelledDrag,
    CtrlDown,
    ShiftDown,
    CtrlSpace,
    KeyLeftToCategory,
    EmptySpace,
    ExpandArrow,
};
} // namespace
// Lets Way be a column in QTest data and be read back with QFETCH.
Q_DECLARE_METATYPE(Way)

class HighlightTest : public QObject {
    Q_OBJECT

private slots:
    void commandActsOnTheShownDVD_data();
    void commandActsOnTheShownDVD();

private:
    static void act(GroupedCollection& c, Way way);
    static void press(GroupedCollection& c, QPoint inTree, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers = {});
};

// Each way becomes two rows, one that deletes and one that moves, so the eleven ways give 22 rows.
void HighlightTest::commandActsOnTheShownDVD_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("deleting"); // otherwise the genre list moves the DVD to Drama
    const struct {
        const char* name;
        Way way;
    } ways[] = {{"right click on another DVD", Way::RightClick},
                {"middle click on another DVD", Way::MiddleClick},
                {"right double click on another DVD", Way::RightDoubleClick},
                {"right press moved over another DVD", Way::RightPressAndMove},
                {"drag started and cancelled", Way::CancelledDrag},
                {"Ctrl+Down", Way::CtrlDown},
                {"Shift+Down", Way::ShiftDown},
                {"Ctrl+Space", Way::CtrlSpace},
                {"Left to the category", Way::KeyLeftToCategory},
                {"click on empty space", Way::EmptySpace},
                {"click on an expand arrow", Way::ExpandArrow}};
    for (const auto& entry : ways) {
        QTest::addRow("%s, delete", entry.name) << entry.way << true;
        QTest::addRow("%s, move", entry.name) << entry.way << false;
    }
}

// A press and a release at the same point, mapped from viewport to window coordinates.
void HighlightTest::press(GroupedCollection& c, QPoint inTree, Qt::MouseButton button,
                          Qt::KeyboardModifiers modifiers) {
    const QPoint point = c.tree()->viewport()->mapTo(c.window.get(), inTree);
    QTest::mousePress(c.window->windowHandle(), button, modifiers, point);
    QTest::mouseRelease(c.window->windowHandle(), button, modifiers, point);
}

void HighlightTest::act(GroupedCollection& c, Way way) {
    QWindow* window = c.window->windowHandle();
    // Ronin's point, in viewport and in window coordinates, is the target of most ways.
    const QPoint ronin = c.pointOf(c.disc(c.roninID));
    const QPoint roninInWindow = c.tree()->viewport()->mapTo(c.window.get(), ronin);
    switch (way) {
    case Way::RightClick:
        press(c, ronin, Qt::RightButton);
        break;
    case Way::MiddleClick:
        press(c, ronin, Qt::MiddleButton);
        break;
    case Way::RightDoubleClick:
        QTest::mouseDClick(window, Qt::RightButton, {}, roninInWindow);
        break;
    // Right press on Ronin, then a move with the right button held, sent straight to the viewport
    // at Platoon's position. Platoon's window point is mapped back to viewport and global
    // coordinates for that event. The release follows over Platoon.
    case Way::RightPressAndMove: {
        const QPoint platoon =
            c.tree()->viewport()->mapTo(c.window.get(), c.pointOf(c.disc(c.platoonID)));
        QTest::mousePress(window, Qt::RightButton, {}, roninInWindow);
        QMouseEvent move(QEvent::MouseMove, c.tree()->viewport()->mapFrom(c.window.get(), platoon),
                         c.tree()->viewport()->mapToGlobal(c.tree()->viewport()->mapFrom(c.window.get(), platoon)),
                         Qt::NoButton, Qt::RightButton, {});
        QApplication::sendEvent(c.tree()->viewport(), &move);
        QTest::mouseRelease(window, Qt::RightButton, {}, platoon);
        break;
    }
    // Left press, a 30 px move, Escape, then the release where the move ended.
    case Way::CancelledDrag:
        QTest::mousePress(window, Qt::LeftButton, {}, roninInWindow);
        QTest::mouseMove(window, roninInWindow + QPoint(0, 30));
        QTest::keyClick(c.tree(), Qt::Key_Escape);
        QTest::mouseRelease(window, Qt::LeftButton, {}, roninInWindow + QPoint(0, 30));
        break;
    case Way::CtrlDown:
        QTest::keyClick(c.tree(), Qt::Key_Down, Qt::ControlModifier);
        break;
    case Way::ShiftDown:
        QTest::keyClick(c.tree(), Qt::Key_Down, Qt::ShiftModifier);
        break;
    case Way::CtrlSpace:
        QTest::keyClick(c.tree(), Qt::Key_Space, Qt::ControlModifier);
        break;
    // Left from a DVD node goes to its category.
    case Way::KeyLeftToCategory:
        QTest::keyClick(c.tree(), Qt::Key_Left);
        break;
    case Way::EmptySpace:
        // A left click 4 px above the bottom of the viewport.
        press(c, QPoint(20, c.tree()->viewport()->height() - 4), Qt::LeftButton);
        break;
    case Way::ExpandArrow: {
        const QRect drama = c.tree()->visualRect(c.tree()->discModel().indexOf(c.node("Drama")));
        // Half an indentation left of Drama's row, at the row's middle, lands in the branch column
        // that holds the expand arrow.
        press(c, QPoint(drama.left() - c.tree()->indentation() / 2, drama.center().y()), Qt::LeftButton);
        break;
    }
    }
    // Lets the events sent above be handled before the results are read.
    QCoreApplication::processEvents();
}

void HighlightTest::commandActsOnTheShownDVD() {
    QFETCH(Way, way);
    QFETCH(bool, deleting);
    GroupedCollection c;
    QVERIFY(c.open());
    // Heat is clicked first so it is both shown and highlighted, and the tree gets focus so the
    // key ways reach it.
    c.clickDisc(c.heatID);
    c.tree()->setFocus();
    act(c, way);

    const qint32 shown = c.window->global().currentDisc->id();
    // -1 stands for no highlighted DVD, as the delete branch below treats it.
    const qint32 highlighted = selectedDiscId(*c.tree());
    QVERIFY2(highlighted == -1 || highlighted == shown,
             "a DVD is highlighted that is not the one shown");
    // Only these four ways may move the highlight. After any other way it must still be on Heat.
    if (way != Way::CancelledDrag && way != Way::CtrlDown && way != Way::ShiftDown &&
        way != Way::KeyLeftToCategory)
        QCOMPARE(highlighted, c.heatID);
    const int count = c.folder.discCount();
    if (deleting) {
        // The confirmation is answered Yes before Delete is clicked.
        c.prompts.answer(MsgBoxAnswer::Yes);
        WindowDriver::click(c.find<QPushButton>("btnDelete"));
        // With nothing highlighted nothing is deleted. Otherwise exactly one DVD is gone, and it
        // is the shown one.
        if (highlighted == -1) {
            QCOMPARE(c.folder.discCount(), count);
        } else {
            QCOMPARE(c.folder.discCount(), count - 1);
            QCOMPARE(c.folder.scalar(QStringLiteral("SELECT count(*) FROM Discs WHERE lngID = %1")
                                         .arg(shown)).toInt(), 0);
        }
        return;
    }
    // The move branch: the shown DVD gets genre 3 and sits under Drama, still highlighted. The
    // other Action DVDs keep genre 1.
    c.choose("cboGenre", "Drama");
    QCOMPARE(c.folder.column(shown, "lngGenre").toInt(), 3);
    QCOMPARE(c.disc(shown)->parent, c.node("Drama"));
    QCOMPARE(selectedDiscId(*c.tree()), shown);
    for (qint32 other : {c.heatID, c.roninID, c.alienID})
        if (other != shown)
            QCOMPARE(c.folder.column(other, "lngGenre").toInt(), 1);
}

REELBOX_TEST_MAIN(HighlightTest)
#include "tst_highlight.moc"
