// The statistics window: opened with every chart drawn, and drawn anew after
// a change made in the main window while it is open.
#include "BenchClock.h"
#include "ChartPanel.h"
#include "MainWindow.h"
#include "PaintWatch.h"
#include "ProgramUnderTest.h"
#include "Scenario.h"
#include "ScenarioReport.h"
#include "StatsWindow.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace {
// View > Statistics... until the window's first chart (the others lie below
// it, out of sight) is painted and the program idle ("idle_ms"); "ms" until
// the window is built with its figures and every chart.
StatsWindow* openStats(ProgramUnderTest& program, const char* idleKey) {
    MainWindow& window = program.window();
    auto* action = window.findChild<QAction*>(QStringLiteral("mnuStatistics"));
    if (!action) {
        ScenarioReport::error(QStringLiteral("no View > Statistics"));
        return nullptr;
    }
    const qint64 beforeNs = monotonicNs();
    action->trigger();
    auto* stats = window.findChild<StatsWindow*>();
    if (!stats || stats->panels().isEmpty()) {
        ScenarioReport::error(QStringLiteral("no statistics window"));
        return nullptr;
    }
    ScenarioReport::milliseconds("ms", beforeNs, monotonicNs());
    PaintWatch watch(stats->panels().first()->chartView()->viewport());
    if (idleKey)
        reportUntilIdle(watch, idleKey, beforeNs);
    else
        watch.waitUntilIdle();
    ScenarioReport::value("discs", double(stats->figures().totals.discs));
    return stats;
}
} // namespace

int runStatsOpen(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start() || !openStats(program, "idle_ms"))
        return 1;
    return program.succeeded() ? 0 : 1;
}

// A DVD's genre changed in the main window: until the genre chart is painted
// anew and the program idle.
int runStatsRefresh(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    WindowControls& c = program.window().controls();
    if (!program.openDvdAt(0.5))
        return 1;
    StatsWindow* stats = openStats(program, nullptr);
    if (!stats)
        return 1;
    const qint64 discsBefore = stats->figures().genres.value(0).count;
    QComboBox* genreList = c.pages.genre.combo;
    const int other = (genreList->currentIndex() + 1) % genreList->count();
    QWidget* genreChart = stats->panel(QStringLiteral("Genre"))->chartView()->viewport();
    PaintWatch watch(genreChart);
    const qint64 beforeNs = monotonicNs();
    genreList->setCurrentIndex(other);
    reportUntilIdle(watch, "idle_ms", beforeNs);
    ScenarioReport::value("ms", double(monotonicNs() - beforeNs) / 1e6);
    if (stats->figures().totals.discs == 0 || discsBefore == 0)
        ScenarioReport::error(QStringLiteral("no figures shown"));
    return program.succeeded() ? 0 : 1;
}

// The picture of the statistics window the README shows: the window opened
// on the folder's collection, its page scrolled to the top, saved as PNG.
int saveStatsScreenshot(const ScenarioContext& context, const QString& picturePath) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    StatsWindow* stats = openStats(program, nullptr);
    if (!stats)
        return 1;
    stats->resize(1100, 1000);
    program.settle(stats);
    if (!stats->grab().save(picturePath, "PNG")) {
        ScenarioReport::error(QStringLiteral("could not write ") + picturePath);
        return 1;
    }
    return program.succeeded() ? 0 : 1;
}
