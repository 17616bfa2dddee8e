// The About box shows each of its texts whole, at the usual font and at a
// larger one, and is as large as its texts need.
#include "ProgramFolder.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WidgetFit.h"
#include "AboutDialog.h"
#include "MainWindow.h"

#include <QAction>
#include <QLayout>

using namespace WidgetFit;

class AboutLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
};

void AboutLayoutTest::everyTextShowsWhole_data() {
    QTest::addColumn<qreal>("factor");
    QTest::newRow("usual font") << 1.0;
    QTest::newRow("font half as large again") << 1.5;
}

void AboutLayoutTest::everyTextShowsWhole() {
    QFETCH(qreal, factor);
    const ScaledFont font(factor);
    ProgramFolder folder;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    window->show();
    window->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    auto* box = window->findChild<AboutDialog*>(QStringLiteral("frmAbout"));
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));

    QCOMPARE(textWidgets(box).size(), 9); // seven labels of text (the icon is a picture), two buttons
    const QStringList faults = cutTexts(box) + overlaps(box);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // Sized to its content: no more room below the last text than the margin.
    const QWidget* thanks = box->findChild<QLabel*>(QStringLiteral("Label2"));
    QCOMPARE(box->height() - thanks->geometry().bottom() - 1,
             box->layout()->contentsMargins().bottom());
    QCOMPARE(box->minimumSize(), box->maximumSize());
}

REELBOX_TEST_MAIN(AboutLayoutTest)
#include "tst_aboutlayout.moc"
