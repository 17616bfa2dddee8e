// A failure inside the program's code ends the program at the call from Qt
// that ran it: one message, status 1, and nothing unwinding through Qt's own
// frames to the application's last resort.
#include "FatalError.h"
#include "ReelboxApplication.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTabBar>

using namespace WindowDriver;

namespace {
// The four ways the rows make Qt call into the program: a key leaving a box, closing the window,
// clicking an option and picking from a list.
enum class Entry { LeavingABox, ClosingTheWindow, OptionClick, ListPick };
} // namespace
// Declared so the test data column and QFETCH can hold an Entry.
Q_DECLARE_METATYPE(Entry)

class ErrorBoundaryTest : public QObject {
    Q_OBJECT

private slots:
    // -1 means nothing has ended the program yet, so a status left by an earlier row cannot pass
    // this one.
    void init() { endedWithStatus() = -1; }
    void failureEndsTheProgramOnceAtItsEntry_data();
    void failureEndsTheProgramOnceAtItsEntry();
};

// Each row names the column another program changes under the open DVD, and the tab that must be
// open for the entry to reach that column's control; only the option row needs tab 3.
void ErrorBoundaryTest::failureEndsTheProgramOnceAtItsEntry_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("page");
    QTest::newRow("event filter: Tab out of a box") << Entry::LeavingABox << "strStudio" << 0;
    QTest::newRow("close event: window closed") << Entry::ClosingTheWindow << "strStudio" << 0;
    QTest::newRow("slot: option clicked") << Entry::OptionClick << "bytDiscFormat" << 3;
    QTest::newRow("slot: list item picked") << Entry::ListPick << "lngGenre" << 0;
}

// Another program changes the column under the open DVD; the program's
// write of it then fails its check, which ends the program.
void ErrorBoundaryTest::failureEndsTheProgramOnceAtItsEntry() {
    QFETCH(Entry, entry);
    QFETCH(QString, column);
    QFETCH(int, page);
    ProgramFolder folder;
    const qint32 heat = folder.addDisc("Heat", {{"strStudio", "Universal"}, {"lngGenre", 1}});
    Prompts prompts;
    std::unique_ptr<MainWindow> window = startProgram(folder.path());
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    clickDisc(*window, heat);
    if (page != 0)
        clickTab(*window, page);
    // Counted before the change, so any failure that reaches the application's last resort during
    // this row shows up as a difference.
    const int unguardedBefore = ReelboxApplication::unguardedFailures();
    // Sets the column to 2 behind the program's back; the DVD was stored with studio "Universal"
    // and genre 1.
    folder.exec(QStringLiteral("UPDATE Discs SET %1=2 WHERE lngID=%2").arg(column).arg(heat));

    switch (entry) {
    case Entry::LeavingABox:
    case Entry::ClosingTheWindow: {
        QWidget* box = control<QWidget>(window.get(), "txtStudio");
        click(box);
        // Leaves a pending edit in the studio box, which the Tab or the close must then write.
        typeInto(box, "Fox");
        if (entry == Entry::LeavingABox)
            QTest::keyClick(box, Qt::Key_Tab);
        else
            window->close();
        break;
    }
    case Entry::OptionClick: {
        QWidget* option = control<QRadioButton>(window.get(), "optFlipper");
        click(option, QPoint(8, option->height() / 2)); // on its mark
        break;
    }
    case Entry::ListPick: {
        auto* list = control<QComboBox>(window.get(), "cboGenre");
        click(list);
        // The list's popup opens after the click is handled, so the test waits for it before
        // sending keys to its view; Down then Return picks the item after the current one.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), Qt::Key_Return);
        break;
    }
    }

    // The program ended with status 1 and one message naming the change, nothing reached the last
    // resort, and the column keeps the other program's 2, so the failed write stored nothing.
    QCOMPARE(endedWithStatus(), 1);
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY(prompts.texts().first().contains("another program has changed or deleted this DVD"));
    QCOMPARE(ReelboxApplication::unguardedFailures(), unguardedBefore);
    QCOMPARE(folder.column(heat, column).toInt(), 2);
}

REELBOX_TEST_MAIN(ErrorBoundaryTest)
#include "tst_errorboundary.moc"
