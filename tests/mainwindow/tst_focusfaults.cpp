// Ways the focus or the open DVD could slip past the editors' checks: the
// wheel over a list, a focus change no press or key announced, a review pick
// that the list already showed, and a DVD deleted meanwhile by another program.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QWindow>

using namespace WindowDriver;

namespace {
// A window on two DVDs, "Heat" open on the General page, grouped by genre.
struct Window {
    // Holds the discs the window opens; the tests read stored values back through column() and
    // change the data behind the window's back through exec().
    ProgramFolder folder;
    // Collects the texts of the message boxes the program shows and the answers given to them;
    // texts() and messages are read after each step.
    Prompts prompts;
    // Declared after folder and prompts, so it is destroyed before them and the window never
    // outlives the data and the prompt handling it was started with.
    std::unique_ptr<MainWindow> window;
    // Both stay 0 until open() adds the discs; heat is added first, so any disc added later by a
    // test has a larger id.
    qint32 heat = 0, alien = 0;

    // Returns false if the program does not start or its window is never exposed, and true only
    // once a click on Heat has made it the current disc.
    bool open() {
        heat = folder.addDisc("Heat", {{"lngGenre", 1}, {"curCost", 50000}});
        alien = folder.addDisc("Alien", {{"lngGenre", 1}});
        window = startProgram(folder.path());
        if (!window)
            return false;
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        // The click lands 8 pixels from the control's left edge, halfway down, rather than at its
        // centre.
        click(find("optGenreSort"), QPoint(8, find("optGenreSort")->height() / 2));
        clickDisc(heat);
        // Checking the current disc, not just the click, ensures that every test starts with Heat
        // open.
        return window->global().currentDisc->id() == heat;
    }
    template <typename T = QWidget> T* find(const QString& name) {
        return control<T>(window.get(), name);
    }
    void clickDisc(qint32 id) { WindowDriver::clickDisc(*window, id); }
    // The click gives the box the focus through a real press, and selectAll() makes the typed text
    // replace the old value instead of being added to it.
    void type(const QString& boxName, const QString& text) {
        auto* box = find<QLineEdit>(boxName);
        click(box);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // A turn of the wheel over the control, sent to it or through the window.
    void turnWheel(QWidget* target, bool throughWindow) {
        // The same point is used in two frames: the window's when the event goes through the
        // window, and the control's own when it is sent straight to the control.
        const QPoint local = target->rect().center();
        const QPoint inWindow = target->mapTo(window.get(), local);
        const QPoint point = throughWindow ? inWindow : local;
        // An angle delta of -120 is one notch of the wheel turned towards the user, the way a
        // single wheel step is reported.
        QWheelEvent wheel(point, target->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        if (throughWindow)
            QApplication::sendEvent(window->windowHandle(), &wheel);
        else
            QApplication::sendEvent(target, &wheel);
        // Lets the focus changes and saves that the wheel may set off finish running before the
        // caller checks anything.
        QCoreApplication::processEvents();
    }
    // The window's focus widget is read instead of QApplication's, so the result does not depend
    // on the window being active.
    QWidget* focused() { return window->focusWidget(); }
    QVariant stored(qint32 id, const QString& column) { return folder.column(id, column); }
    // Counts how many of the five star pictures, picStar(0) to picStar(4), would be visible if the
    // window were shown.
    int shownStars() {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            n += find(QStringLiteral("picStar(%1)").arg(i))->isVisibleTo(window.get()) ? 1 : 0;
        return n;
    }
    // Picks the item with the keyboard inside the open popup, as a user would. If value is not in
    // the list, findText() gives -1, the loop never runs and the first item is picked.
    void pickReview(const QString& value) {
        auto* review = find<QComboBox>("cboUserReview");
        click(review);
        QTRY_VERIFY(QApplication::activePopupWidget());
        // Home starts from the first item, so the number of Down presses equals the item's index
        // (3 Down presses for the text "3" if it is fourth).
        QTest::keyClick(review->view(), Qt::Key_Home);
        for (int i = 0; i < review->findText(value); ++i)
            QTest::keyClick(review->view(), Qt::Key_Down);
        QTest::keyClick(review->view(), Qt::Key_Return);
        // Waiting for the popup to close ensures that Return has been handled and the pick
        // delivered before the caller checks what was stored.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
};
} // namespace

// Each slot builds its own Window, so no disc, edit or prompt carries over from one test to the
// next.
class FocusFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void noControlTakesTheFocusFromTheWheel();
    void wheelOverAListKeepsTheEdit_data();
    void wheelOverAListKeepsTheEdit();
    void wheelThatWouldTakeTheFocusChecksFirst();
    void focusLeavingByAnyOtherWayIsChecked();
    void reviewPickStoresTheValueTheListShowed();
    void vanishedDVDLeavesTheWindowUsable();
};

// A turn of the wheel from the windowing system gives the focus to a control
// whose policy takes it from the wheel, past every check: no control does.
void FocusFaultsTest::noControlTakesTheFocusFromTheWheel() {
    Window w;
    QVERIFY(w.open());
    QStringList takers;
    // Only a policy with every bit of Qt::WheelFocus set counts; StrongFocus alone does not. Each
    // control that fails is listed by name and class in the failure message.
    for (QWidget* widget : w.window->findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            takers << widget->objectName() + QStringLiteral(" (") + widget->metaObject()->className() + u')';
    QVERIFY2(takers.isEmpty(), qPrintable(takers.join(QStringLiteral(", "))));
}

// Each test row delivers the wheel one way: straight to the list, or to the window so that Qt
// routes it to the control under the point.
void FocusFaultsTest::wheelOverAListKeepsTheEdit_data() {
    QTest::addColumn<bool>("throughWindow");
    QTest::newRow("sent to the list") << false;
    QTest::newRow("through the window") << true;
}

void FocusFaultsTest::wheelOverAListKeepsTheEdit() {
    QFETCH(bool, throughWindow);
    Window w;
    QVERIFY(w.open());
    // A valid studio is pending in the edit. The wheel must leave the focus in the edit, and
    // moving to Alien must then save the studio to Heat.
    w.type("txtStudio", "Fox");
    w.turnWheel(w.find("cboRegion"), throughWindow);
    QCOMPARE(w.focused(), w.find("txtStudio"));
    w.clickDisc(w.alien);
    QCOMPARE(w.stored(w.heat, "strStudio").toString(), QStringLiteral("Fox"));

    w.clickDisc(w.heat);
    // "abc" cannot be stored as a cost. After the wheel, clicking Alien must be refused with one
    // prompt, Heat must stay open with the focus back in the cost, and the stored value must stay
    // at 50000.
    w.type("txtCost", "abc");
    w.turnWheel(w.find("cboRegion"), throughWindow);
    QCOMPARE(w.focused(), w.find("txtCost"));
    w.clickDisc(w.alien);
    QCOMPARE(w.prompts.texts(), QStringList{"Cost must be a number"});
    QCOMPARE(w.window->global().currentDisc->id(), w.heat);
    QCOMPARE(w.focused(), w.find("txtCost"));
    QCOMPARE(w.stored(w.heat, "curCost").toLongLong(), 50000);
}

// Should a control still take the focus from the wheel, the edit is checked
// before the wheel reaches it; a refused one keeps the wheel from acting.
void FocusFaultsTest::wheelThatWouldTakeTheFocusChecksFirst() {
    Window w;
    QVERIFY(w.open());
    auto* region = w.find<QComboBox>("cboRegion");
    // Forces the policy that the previous test finds on no control, to check that the edit is
    // still validated when a control does take the focus from the wheel.
    region->setFocusPolicy(Qt::WheelFocus);
    w.type("txtCost", "abc");
    // With the invalid cost pending, the wheel must show the prompt, keep the focus in the cost
    // and leave the stored region at 0.
    w.turnWheel(region, true);
    QCOMPARE(w.prompts.texts(), QStringList{"Cost must be a number"});
    QCOMPARE(w.focused(), w.find("txtCost"));
    QCOMPARE(w.stored(w.heat, "lngRegion").toInt(), 0);
    // Typing 7 is stored as 70000, so stored costs are the amount times 10,000 (the 50000 from
    // open() is 5).
    w.type("txtCost", "7");
    w.turnWheel(region, true);
    QCOMPARE(w.stored(w.heat, "curCost").toLongLong(), 70000);
    // The prompts are never cleared in this test, so a size of 1 means the second wheel turn added
    // no new prompt.
    QVERIFY(w.prompts.texts().size() == 1);
}

void FocusFaultsTest::focusLeavingByAnyOtherWayIsChecked() {
    Window w;
    QVERIFY(w.open());
    w.type("txtDirector", "Michael Mann");
    // A focus change caused by the program with no press or key behind it. It must still save a
    // valid director without showing any prompt.
    w.find("cboRating")->setFocus(Qt::ShortcutFocusReason);
    QCOMPARE(w.stored(w.heat, "strDirector").toString(), QStringLiteral("Michael Mann"));
    QVERIFY(w.prompts.messages.isEmpty());

    w.type("txtCost", "abc");
    // The same kind of change with an invalid cost: one prompt, the focus back in the cost and the
    // typed text kept as it was, not reset.
    w.find("cboRating")->setFocus(Qt::ShortcutFocusReason);
    QCOMPARE(w.prompts.texts(), QStringList{"Cost must be a number"});
    QCOMPARE(w.focused(), w.find("txtCost"));
    QCOMPARE(w.find<QLineEdit>("txtCost")->text(), QStringLiteral("abc"));
}

void FocusFaultsTest::reviewPickStoresTheValueTheListShowed() {
    Window w;
    QVERIFY(w.open());
    w.pickReview("3");
    QCOMPARE(w.stored(w.heat, "bytUserReview").toInt(), 3);
    w.clickDisc(w.alien);
    // Alien has no review, so no star is shown, yet the list still shows the "3" picked for Heat.
    QCOMPARE(w.shownStars(), 0);
    QCOMPARE(w.find<QComboBox>("cboUserReview")->currentText(), QStringLiteral("3"));
    // Picking the text the list already shows leaves its index unchanged; the pick must still be
    // stored for Alien and shown as three stars.
    w.pickReview("3");
    QCOMPARE(w.stored(w.alien, "bytUserReview").toInt(), 3);
    QCOMPARE(w.shownStars(), 3);
}

void FocusFaultsTest::vanishedDVDLeavesTheWindowUsable() {
    Window w;
    QVERIFY(w.open());
    w.type("txtStudio", "Fox");
    // Deletes Alien straight from the database while Heat's studio edit is still pending, as
    // another program would.
    w.folder.exec(QStringLiteral("DELETE FROM Discs WHERE lngID = %1").arg(w.alien));
    w.clickDisc(w.alien);
    // The prompt names the missing id; the pending studio must still be saved to Heat before the
    // window empties itself.
    QCOMPARE(w.prompts.texts(),
             QStringList{QStringLiteral("Error: Your database seems to be corrupted, a record could "
                                        "not be found for ID: %1").arg(w.alien)});
    QCOMPARE(w.stored(w.heat, "strStudio").toString(), QStringLiteral("Fox"));
    // With the record gone, no disc is current (id 0): the fields are cleared and disabled, the
    // tree loses Alien's node and the title goes back to the plain caption.
    QCOMPARE(w.window->global().currentDisc->id(), 0);
    QCOMPARE(w.find<QLineEdit>("txtTitle")->text(), QString());
    QVERIFY(!w.find("txtStudio")->isEnabled());
    QVERIFY(!w.window->controls().tree->nodes().find(QStringLiteral("Node_%1").arg(w.alien)));
    QCOMPARE(w.window->windowTitle(), MainWindow::englishCaption);

    // Every command works afterwards.
    w.prompts.clear();
    // With no disc open, Delete removes nothing, so Heat remains the only disc.
    click(w.find<QPushButton>("btnDelete"));
    QCOMPARE(w.folder.discCount(), 1);
    click(w.find<QPushButton>("btnNew"));
    w.type("txtTitle", "Ronin");
    // Queued before the click so that the add confirmation is answered Yes; without it Ronin would
    // not be added.
    w.prompts.answer(MsgBoxAnswer::Yes);
    click(w.find<QPushButton>("btnAddDVD"));
    QCOMPARE(w.folder.discCount(), 2);
    w.clickDisc(w.heat);
    w.type("txtStudio", "Warner");
    // The test expects Ronin to get Heat's id plus 2, the id after the deleted Alien's. Moving to
    // it must save Warner to Heat.
    w.clickDisc(w.heat + 2);
    QCOMPARE(w.stored(w.heat, "strStudio").toString(), QStringLiteral("Warner"));
    // The only prompt since clear() is the add confirmation, so neither the Delete nor the later
    // moves raised one.
    QCOMPARE(w.prompts.texts(), QStringList{"Are you sure you want to add this DVD?"});
    QCOMPARE(endedWithStatus(), -1);
}

REELBOX_TEST_MAIN(FocusFaultsTest)
#include "tst_focusfaults.moc"
