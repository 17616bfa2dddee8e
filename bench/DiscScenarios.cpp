// Opening, showing, adding and deleting one DVD in a large collection.
#include "BenchClock.h"
#include "DiscTree.h"
#include "PaintWatch.h"
#include "ProgramUnderTest.h"
#include "Scenario.h"
#include "ScenarioReport.h"
#include "MainWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {
constexpr int kGeneralTab = 0, kCoverTab = 1;

// Clicks a DVD a third of the way down the tree with the page of the tab
// shown, and times it until the click returns and until the page is painted.
int timeShowDVD(const ScenarioContext& context, int tabIndex, QWidget* (*pageOf)(MainWindow&)) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    MainWindow& window = program.window();
    if (tabIndex != window.controls().pages.tabs->currentIndex()) {
        window.controls().pages.tabs->setCurrentIndex(tabIndex);
        program.settle(pageOf(window));
    }
    TreeNode* node = program.dvdNodeAt(1.0 / 3);
    if (!node) {
        ScenarioReport::error(QStringLiteral("the collection is empty"));
        return 1;
    }
    program.revealNode(node);
    PaintWatch watch(pageOf(window));
    const qint64 beforeNs = monotonicNs();
    program.clickNode(node);
    ScenarioReport::milliseconds("ms", beforeNs, monotonicNs());
    reportUntilIdle(watch, "idle_ms", beforeNs);
    if (window.global().currentDisc->id() < 1)
        ScenarioReport::error(QStringLiteral("the click opened no DVD"));
    else if (tabIndex == kCoverTab && window.controls().pages.coverImage->pixmap().isNull())
        ScenarioReport::error(QStringLiteral("no cover picture is shown"));
    return program.succeeded() ? 0 : 1;
}

QWidget* generalPage(MainWindow& window) {
    return window.controls().pages.titleEdit;
}
QWidget* coverPicture(MainWindow& window) {
    return window.controls().pages.coverImage;
}
} // namespace

int runShowGeneral(const ScenarioContext& context) {
    return timeShowDVD(context, kGeneralTab, generalPage);
}
int runShowCover(const ScenarioContext& context) {
    return timeShowDVD(context, kCoverTab, coverPicture);
}

// New DVD, a typed title, then Add DVD confirmed: the Add DVD click is timed
// ("ms", "idle_ms"), New DVD on its own ("new_ms").
int runAddDVD(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    WindowControls& c = program.window().controls();
    qint64 beforeNs = monotonicNs();
    c.newButton->click();
    ScenarioReport::milliseconds("new_ms", beforeNs, monotonicNs());
    QTest::keyClicks(c.pages.titleEdit, QStringLiteral("Benchmark: Le Diner de Cons"));
    program.settle(c.pages.titleEdit);
    const int nodesBefore = c.tree->nodes().count();
    PaintWatch watch(c.tree->viewport());
    beforeNs = monotonicNs();
    c.addButton->click();
    ScenarioReport::milliseconds("ms", beforeNs, monotonicNs());
    reportUntilIdle(watch, "idle_ms", beforeNs);
    if (c.tree->nodes().count() != nodesBefore + 1)
        ScenarioReport::error(QStringLiteral("Add DVD added no node"));
    return program.succeeded() ? 0 : 1;
}

// A DVD halfway down is opened, then Delete DVD confirmed is timed.
int runDeleteDVD(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    WindowControls& c = program.window().controls();
    if (!program.openDvdAt(0.5))
        return 1;
    const int nodesBefore = c.tree->nodes().count();
    PaintWatch watch(c.tree->viewport());
    const qint64 beforeNs = monotonicNs();
    c.deleteButton->click();
    ScenarioReport::milliseconds("ms", beforeNs, monotonicNs());
    reportUntilIdle(watch, "idle_ms", beforeNs);
    if (c.tree->nodes().count() != nodesBefore - 1)
        ScenarioReport::error(QStringLiteral("Delete DVD removed no node"));
    return program.succeeded() ? 0 : 1;
}
