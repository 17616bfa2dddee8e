// The details view: opening it in the tree's place, and sorting it by each column.
#include "BenchClock.h"
#include "DetailsColumns.h"
#include "DetailsModel.h"
#include "DetailsView.h"
#include "PaintWatch.h"
#include "ProgramUnderTest.h"
#include "Scenario.h"
#include "ScenarioReport.h"
#include "MainWindow.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace {
QTableView* detailsTable(MainWindow& window) {
    return window.findChild<QTableView*>(QStringLiteral("lvwDetails"));
}

// View > Details, timed until it returns ("ms") and until the rows are
// painted and the program idle ("idle_ms").
bool openDetails(ProgramUnderTest& program, const char* key) {
    MainWindow& window = program.window();
    QTableView* table = detailsTable(window);
    auto* action = window.findChild<QAction*>(QStringLiteral("mnuViewDetails"));
    if (!table || !action) {
        ScenarioReport::error(QStringLiteral("the window has no details view"));
        return false;
    }
    PaintWatch watch(table->viewport());
    const qint64 beforeNs = monotonicNs();
    action->trigger();
    if (key) {
        ScenarioReport::milliseconds("ms", beforeNs, monotonicNs());
        reportUntilIdle(watch, key, beforeNs);
    } else {
        watch.waitUntilIdle();
    }
    ScenarioReport::value("rows", window.details().model().rowCount());
    return true;
}

// The scenarios share the settings of the bench's run: the tree is chosen
// again, so that the next scenario starts on it.
int backToTree(ProgramUnderTest& program) {
    if (auto* tree = program.window().findChild<QAction*>(QStringLiteral("mnuViewTree")))
        tree->trigger();
    return program.succeeded() ? 0 : 1;
}

// The keys of the figures, one per column ("sort_0_ms"...).
const char* sortKey(int column) {
    static const char* const keys[kDetailsColumnCount] = {
        "sort_0_ms", "sort_1_ms", "sort_2_ms", "sort_3_ms", "sort_4_ms", "sort_5_ms",
        "sort_6_ms", "sort_7_ms", "sort_8_ms", "sort_9_ms", "sort_10_ms"};
    return keys[column];
}
} // namespace

int runDetailsOpen(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start() || !openDetails(program, "idle_ms"))
        return 1;
    return backToTree(program);
}

// Each column's header chosen in turn (the title's twice, as its first
// choice only reverses the order it opened in), each until painted and idle;
// "idle_ms" is the slowest.
int runDetailsSort(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start() || !openDetails(program, nullptr))
        return 1;
    QHeaderView* header = detailsTable(program.window())->horizontalHeader();
    double worstMs = 0;
    for (int column = 1; column <= kDetailsColumnCount; ++column) {
        const int sorted = column % kDetailsColumnCount;
        PaintWatch watch(detailsTable(program.window())->viewport());
        const qint64 beforeNs = monotonicNs();
        header->setSortIndicator(sorted, Qt::AscendingOrder);
        watch.waitUntilIdle();
        const qint64 afterNs = monotonicNs();
        ScenarioReport::milliseconds(sortKey(sorted), beforeNs, afterNs);
        worstMs = std::max(worstMs, double(afterNs - beforeNs) / 1e6);
    }
    ScenarioReport::value("ms", worstMs);
    ScenarioReport::value("idle_ms", worstMs);
    return backToTree(program);
}
