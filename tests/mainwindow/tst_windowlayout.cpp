// Every page of the main window and its left side show their texts, list
// items and text boxes whole, with no two controls overlapping, at the
// smallest size the window allows, at 800x600 and at 1920x1080, at the
// usual font and at one half as large again; the cover grows with the
// window with its caption and buttons beside it, and the text boxes keep
// to a sensible width on a wide window.
#include "WidgetFit.h"
#include "CoverView.h"
#include "ProgramFolder.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

using namespace WidgetFit;
using namespace WindowDriver;

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyPageShowsItsTextsWhole_data();
    void everyPageShowsItsTextsWhole();
    void coverGrowsWithTheWindow();
    void textBoxesKeepASensibleWidth();

private:
    // The window at the size; an empty size is the smallest it allows.
    MainWindow& openAt(QSize size);

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    qint32 m_id = 0;
};

void WindowLayoutTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    // Long values, and the longest region of the supplied collection.
    m_folder->exec("INSERT INTO Regions VALUES (9, 'Region 2 (Europe, Japan, Middle East)')");
    m_id = m_folder->addDisc("Heat", {{"bytUserReview", 5},
                                      {"strStudio", "Twentieth Century Fox Home Entertainment"},
                                      {"strDirector", "Jean-Pierre Jeunet and Marc Caro"},
                                      {"strLocationPurchased", "The second-hand shop by the station"},
                                      {"lngRegion", 9},
                                      {"lngCurrentLocation", 2}});
}

void WindowLayoutTest::cleanup() {
    m_window.reset();
    m_folder.reset();
}

MainWindow& WindowLayoutTest::openAt(QSize size) {
    m_window = startProgram(m_folder->path());
    if (!m_window)
        qFatal("the window did not open");
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qFatal("the window was not shown");
    clickDisc(*m_window, m_id);
    const QSize smallest = m_window->minimumSize().expandedTo(m_window->minimumSizeHint());
    m_window->resize(size.isEmpty() ? smallest : size);
    QCoreApplication::processEvents();
    return *m_window;
}

void WindowLayoutTest::everyPageShowsItsTextsWhole_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("font");
    const char* pages[] = {"General", "Cover and Summary", "Audio / Video", "Features"};
    const struct {
        const char* name;
        QSize size;
    } sizes[] = {{"smallest", QSize()}, {"800x600", QSize(800, 600)}, {"1920x1080", QSize(1920, 1080)}};
    for (int page = 0; page < 4; ++page)
        for (const auto& size : sizes)
            for (qreal font : {1.0, 1.5})
                QTest::addRow("%s, %s, font x%.1f", pages[page], size.name, font)
                    << page << size.size << font;
}

void WindowLayoutTest::everyPageShowsItsTextsWhole() {
    QFETCH(int, page);
    QFETCH(QSize, size);
    QFETCH(qreal, font);
    const ScaledFont scaled(font);
    MainWindow& window = openAt(size);
    clickTab(window, page);
    QCoreApplication::processEvents();
    if (!size.isEmpty())
        QCOMPARE(window.size(), size.expandedTo(window.minimumSize()));
    if (font == 1.0 && !size.isEmpty())
        QCOMPARE(window.size(), size); // both sizes hold the window at the usual font

    QCOMPARE(control<QTabBar>(&window, "tabMain")->currentIndex(), page);
    const QStringList faults = cutTexts(&window) + cutValues(&window) + overlaps(&window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The cover keeps its proportions as it grows; its caption stands just above
// it and its buttons just below, however tall the page is.
void WindowLayoutTest::coverGrowsWithTheWindow() {
    int lastWidth = 0;
    for (const QSize size : {QSize(), QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080)}) {
        MainWindow& window = openAt(size);
        clickTab(window, 1);
        QCoreApplication::processEvents();
        auto* cover = control<CoverView>(&window, "imgTmp");
        const QRect area = cover->areaRect().translated(cover->mapTo(&window, QPoint()));
        QVERIFY2(area.width() >= lastWidth, qPrintable(QString::number(area.width())));
        QVERIFY(qAbs(area.height() * 173 - area.width() * 241) <= 241);
        const auto placed = [&window](const char* name) {
            QWidget* widget = control<QWidget>(&window, name);
            return QRect(widget->mapTo(&window, QPoint()), widget->size());
        };
        QVERIFY(qAbs(placed("lblCover").bottom() - area.top()) <= 12);
        QVERIFY(qAbs(placed("btnFrontBack").top() - area.bottom()) <= 12);
        QVERIFY(qAbs(placed("btnLoadPicture").top() - area.bottom()) <= 12);
        QVERIFY(window.rect().contains(placed("btnLoadPicture")));
        lastWidth = area.width();
    }
    QVERIFY(lastWidth >= 2 * 173);
}

void WindowLayoutTest::textBoxesKeepASensibleWidth() {
    MainWindow& window = openAt(QSize(1920, 1080));
    const int fifty = window.fontMetrics().averageCharWidth() * 50;
    for (const char* name : {"txtTitle", "txtStudio", "txtDirector", "txtLocationPurchased",
                             "txtDatePurchased", "txtCost", "txtRunningTime", "cboGenre",
                             "cboRegion", "cboCurrentLocation"}) {
        QWidget* box = control<QWidget>(&window, name);
        QVERIFY2(box->width() <= fifty, name);
        QVERIFY2(box->width() >= box->minimumSizeHint().width(), name);
    }
}

REELBOX_TEST_MAIN(WindowLayoutTest)
#include "tst_windowlayout.moc"
