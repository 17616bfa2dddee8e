// Every page of the main window and its left side show their texts whole
// at a font half as large again as usual, at the window's first size and
// at the smallest size it allows.
#include "WidgetFit.h"
#include "ProgramFolder.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "frmMain.h"

#include <QTabBar>

using namespace WidgetFit;
using namespace WindowDriver;

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyPageShowsItsTextsWhole_data();
    void everyPageShowsItsTextsWhole();
};

void WindowLayoutTest::everyPageShowsItsTextsWhole_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("smallest");
    const char* pages[] = {"General", "Cover and Summary", "Audio / Video", "Features"};
    for (int page = 0; page < 4; ++page) {
        QTest::addRow("%s, first size", pages[page]) << page << false;
        QTest::addRow("%s, smallest size", pages[page]) << page << true;
    }
}

void WindowLayoutTest::everyPageShowsItsTextsWhole() {
    QFETCH(int, page);
    QFETCH(bool, smallest);
    const ScaledFont font(1.5);
    ProgramFolder folder;
    const qint32 lngID = folder.addDisc("Heat", {{"bytUserReview", 5}});
    auto window = startProgram(folder.path());
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    clickDisc(*window, lngID);
    clickTab(*window, page);
    QCoreApplication::processEvents();
    if (smallest) {
        window->resize(window->minimumSize().expandedTo(window->minimumSizeHint()));
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), window->minimumSize().expandedTo(window->minimumSizeHint()));
    }

    QCOMPARE(control<QTabBar>(window.get(), "tabMain")->currentIndex(), page);
    const QStringList faults = cutTexts(window.get()) + overlaps(window.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

REELBOX_TEST_MAIN(WindowLayoutTest)
#include "tst_windowlayout.moc"
