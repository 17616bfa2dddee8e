// Opening the collection and the four views of the tree.
#include "BenchClock.h"
#include "DiscTree.h"
#include "PaintWatch.h"
#include "ProgramUnderTest.h"
#include "Scenario.h"
#include "ScenarioReport.h"
#include "MainWindow.h"

#include <QRadioButton>

// From the start of the process (the bench counts from the moment it started
// it) until the window shows the tree and the processor is quiet, every
// thread included, as the program starts for a user; the parts on the way, and
// the bytes read, which tell whether any cover was read for the tree or lists.
int runStartUp(const ScenarioContext& context) {
    const qint64 mainNs = monotonicNs();
    ProgramUnderTest program(context);
    if (!program.startAsUser())
        return 1;
    ScenarioReport::readyAt(program.idleNs());
    ScenarioReport::value("rchar", double(bytesReadSoFar()));
    ScenarioReport::milliseconds("main_to_window_ms", mainNs, program.startedNs());
    ScenarioReport::milliseconds("window_to_shown_ms", program.startedNs(), program.shownNs());
    ScenarioReport::milliseconds("show_to_idle_ms", program.startedNs(), program.idleNs());
    return 0;
}

namespace {
QRadioButton* sortOption(MainWindow& window, const char* name) {
    return window.findChild<QRadioButton*>(QString::fromLatin1(name));
}

// Times a click on a sort option until it returns ("ms") and until the
// rebuilt tree is painted and the program idle ("idle_ms").
int timeSortClick(const ScenarioContext& context, const char* optionName,
                  const char* first = nullptr) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    QWidget* viewport = program.window().controls().tree->viewport();
    if (first) {
        PaintWatch watch(viewport);
        sortOption(program.window(), first)->click();
        watch.waitUntilIdle();
    }
    PaintWatch watch(viewport);
    const qint64 beforeNs = monotonicNs();
    sortOption(program.window(), optionName)->click();
    ScenarioReport::milliseconds("ms", beforeNs, monotonicNs());
    reportUntilIdle(watch, "idle_ms", beforeNs);
    ScenarioReport::value("nodes", program.window().controls().tree->nodes().count());
    return program.succeeded() ? 0 : 1;
}
} // namespace

// Start-up already shows the flat view: the timed click comes back to it from
// the genre view.
int runSortNone(const ScenarioContext& context) {
    return timeSortClick(context, "optNoSort", "optGenreSort");
}
int runSortGenre(const ScenarioContext& context) {
    return timeSortClick(context, "optGenreSort");
}
int runSortRegion(const ScenarioContext& context) {
    return timeSortClick(context, "optRegionSort");
}
int runSortRating(const ScenarioContext& context) {
    return timeSortClick(context, "optRatingSort");
}
