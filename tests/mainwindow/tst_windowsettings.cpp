// The window comes back as the user left it: size, place, maximised state,
// sort option, page and splitter, kept per user and never in the collection file.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "WindowSettings.h"
#include "MainWindow.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTabBar>

using namespace WindowDriver;

class WindowSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_folder = std::make_unique<ProgramFolder>();
        m_folder->addDisc("Heat", {{"lngGenre", 1}});
    }
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }
    void windowComesBackAsLeft();
    void maximisedComesBackMaximised();
    void placeOffTheScreenComesBackOnIt();
    void firstRunIsCentredOnTheDefaults();

private:
    MainWindow& start() {
        m_window = startProgram(m_folder->path());
        if (!m_window)
            qFatal("the window did not open");
        WindowSettings::placeWindow(*m_window);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qFatal("the window was not shown");
        WindowSettings::keepOnScreen(*m_window);
        return *m_window;
    }
    void closeWindow() {
        QVERIFY(m_window->close());
        m_window.reset();
    }
    QRect screenArea() const { return m_window->screen()->availableGeometry(); }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    Prompts m_prompts;
};

// Each setting is changed in the first run, the window is closed, and a second run must restore
// every one of them.
void WindowSettingsTest::windowComesBackAsLeft() {
    MainWindow& first = start();
    // The geometry is read back after setGeometry, so the comparison at the second start uses
    // whatever the platform actually applied rather than the requested rectangle.
    first.setGeometry(QRect(QPoint(30, 40), QSize(760, 520)));
    const QRect left = first.geometry();
    auto* genre = control<QRadioButton>(&first, "optGenreSort");
    // A click 8 pixels in from the left lands on the radio button's indicator instead of only on
    // its text.
    click(genre, QPoint(8, genre->height() / 2));
    clickTab(first, 2);
    // The splitter dragged towards the pages, as far as they let it.
    auto* splitter = control<QSplitter>(&first, "splMain");
    const QList<int> sizesBefore = splitter->sizes();
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(40, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(40, 0));
    const QList<int> sizesLeft = splitter->sizes();
    QVERIFY(sizesLeft.first() > sizesBefore.first());
    // The collection file's bytes are taken before the close; comparing them after it proves that
    // closing writes nothing into the collection file.
    const QByteArray fileBefore = m_folder->fileBytes();
    closeWindow();
    QCOMPARE(m_folder->fileBytes(), fileBefore);

    MainWindow& second = start();
    QCOMPARE(second.geometry(), left);
    QVERIFY(control<QRadioButton>(&second, "optGenreSort")->isChecked());
    QCOMPARE(second.sortWord(), QStringLiteral("Genre"));
    // With genre sort, the tree holds a node for Heat's genre 1, which is shown as "Action".
    QVERIFY(second.controls().tree->nodes().find("Action"));
    QCOMPARE(control<QTabBar>(&second, "tabMain")->currentIndex(), 2);
    QVERIFY(control<QGroupBox>(&second, "fraAudioVideo")->isVisible());
    QVERIFY(!control<QGroupBox>(&second, "fraGeneral")->isVisible());
    QCOMPARE(control<QSplitter>(&second, "splMain")->sizes(), sizesLeft);
}

void WindowSettingsTest::maximisedComesBackMaximised() {
    // Maximising can finish asynchronously, so the state is polled with QTRY_VERIFY before the
    // window is closed.
    start().showMaximized();
    QTRY_VERIFY(m_window->isMaximized());
    closeWindow();
    QVERIFY(start().isMaximized());
}

// Left on a larger screen or a second one that is gone now.
void WindowSettingsTest::placeOffTheScreenComesBackOnIt() {
    MainWindow& first = start();
    // This puts the window's corner 400 by 300 pixels beyond the bottom-right of the available
    // screen area.
    first.move(screenArea().bottomRight() + QPoint(400, 300));
    closeWindow();
    MainWindow& second = start();
    // The frame geometry includes the title bar, so the whole framed window, not just its client
    // area, must fit on the screen.
    QVERIFY(screenArea().contains(second.frameGeometry()));
}

void WindowSettingsTest::firstRunIsCentredOnTheDefaults() {
    MainWindow& window = start();
    QVERIFY(screenArea().contains(window.frameGeometry()));
    // Only vertical centring is checked, with a tolerance of 2 pixels; the horizontal position is
    // not checked.
    QVERIFY(qAbs(window.frameGeometry().center().y() - screenArea().center().y()) <= 2);
    QVERIFY(control<QRadioButton>(&window, "optNoSort")->isChecked());
    QCOMPARE(control<QTabBar>(&window, "tabMain")->currentIndex(), 0);
}

REELBOX_TEST_MAIN(WindowSettingsTest)
#include "tst_windowsettings.moc"
