/*
 * Turns one collection's median figures into a Markdown list of goals, one line each, reading
 * "met", "MISSED" or "not measured". Each goal function looks figures up in SizeResults by
 * scenario name and key, where a missing figure reads as -1. It then compares them with fixed
 * limits and hands the outcome to verdict. printGoals covers the largest standard collection, and
 * printLargeCollectionGoals covers each non-standard size with only start-up, find and statistics
 * goals.
 */
#include "BenchGoals.h"

#include "BenchResults.h"

#include <QString>
#include <algorithm>
#include <cstdio>

namespace {
// An unmeasured goal prints no figure, so the -1 of a missing key is never shown as met or missed.
void verdict(const char* goal, bool measured, bool met, const QString& figure) {
    if (!measured) {
        std::printf("- %s: not measured\n", goal);
        return;
    }
    std::printf("- %s: %s (%s)\n", goal, met ? "met" : "MISSED", qPrintable(figure));
}

// One decimal place: 12.345 becomes "12.3 ms".
QString ms(double value) {
    return QString::number(value, 'f', 1) + QStringLiteral(" ms");
}

// A figure counts as the user sees it: until painted and idle where that was measured.
double seenFigure(const ScenarioResult& result) {
    // figure gives -1 for a missing key, so a scenario without idle_ms falls back to ms, while an
    // idle_ms of exactly 0 is still taken.
    const double idleMs = result.figure("idle_ms");
    return idleMs >= 0 ? idleMs : result.figure("ms");
}

void underLimit(const SizeResults& size, const char* goal, const char* scenario, double limitMs) {
    // The limit is strict: a value equal to limitMs reads as missed.
    const ScenarioResult result = size.result(scenario);
    const double value = seenFigure(result);
    verdict(goal, result.wasMeasured, value < limitMs, ms(value));
}

void startUpGoal(const SizeResults& size) {
    const ScenarioResult startUp = size.result("startup");
    const double value = startUp.figure("from_spawn_ms");
    // Both limits must hold: a 300 ms floor allows up to 750 ms, while a 500 ms floor would allow
    // 1250 ms by the ratio, but the 1 s cap then decides. A floor of 0 or a missing one (-1) makes
    // the goal not measured.
    const double floor = size.result("floor-qt-tree").figure("from_spawn_ms");
    verdict("start-up within 2.5x the minimal Qt program and under 1 s",
            startUp.wasMeasured && floor > 0, value <= 2.5 * floor && value < 1000,
            ms(value) + QStringLiteral(", %1x the floor").arg(value / floor, 0, 'f', 2));
}

void sortGoal(const SizeResults& size) {
    // worst takes the largest seen figure of the four views, and a single unmeasured view makes
    // the whole goal not measured.
    double worst = 0;
    bool measured = true;
    for (const char* name : {"sort-none", "sort-genre", "sort-region", "sort-rating"}) {
        const ScenarioResult result = size.result(name);
        measured = measured && result.wasMeasured;
        worst = std::max(worst, seenFigure(result));
    }
    verdict("any sort rebuild under 0.5 s", measured, worst < 500,
            QStringLiteral("worst ") + ms(worst));
}

void memoryGoal(const SizeResults& size) {
    // Floor scenarios and the huge-cover one are left out. peak stays 0 when no other scenario
    // recorded memory, which verdict reports as not measured.
    double peak = 0;
    // Storing a 50 MB cover holds that picture and the engine's rewrite of its row.
    for (auto it = size.scenarios.cbegin(); it != size.scenarios.cend(); ++it)
        if (!it.key().startsWith(QLatin1String("floor-")) &&
            it.key() != QLatin1String("store-huge-cover"))
            peak = std::max(peak, it.value().peakMB);
    verdict("peak memory under 150 MB (the 50 MB cover apart)", peak > 0, peak < 150,
            QStringLiteral("highest %1 MB").arg(peak, 0, 'f', 1));
}

void coverGoal(const SizeResults& size) {
    // Start-up's rchar is set against the total cover bytes: with 200 MB of covers, start-up must
    // read under 10 MB. A missing rchar reads -1 and gives not measured.
    const double read = size.result("startup").figure("rchar");
    const double covers = double(size.facts.coverBytes);
    verdict("no cover read for the tree or the lists", read >= 0, read < 0.05 * covers,
            QStringLiteral("%1 MB read at start-up, covers %2 MB")
                .arg(read / 1048576, 0, 'f', 1)
                .arg(covers / 1048576, 0, 'f', 1));
}
// Both the seen time and the peak memory must be under their limits, so either one over reads as
// MISSED.
void spreadsheetGoal(const SizeResults& size) {
    const ScenarioResult result = size.result("export-spreadsheet");
    const double value = seenFigure(result);
    verdict("spreadsheet export under 5 s and 100 MB", result.wasMeasured,
            value < 5000 && result.peakMB < 100,
            ms(value) + QStringLiteral(", %1 MB").arg(result.peakMB, 0, 'f', 1));
}

void importGoal(const SizeResults& size) {
    const ScenarioResult result = size.result("import-csv");
    // Uses ms rather than seenFigure. Time and memory limits are strict, but the pause limit is
    // inclusive, so a pause of exactly 100 ms passes.
    const double value = result.figure("ms");
    const double pause = result.figure("longest_pause_ms");
    verdict("CSV import of 100,000 rows under 5 s and 200 MB, no pause over 100 ms",
            result.wasMeasured, value < 5000 && result.peakMB < 200 && pause <= 100,
            ms(value) + QStringLiteral(", %1 MB, longest pause ").arg(result.peakMB, 0, 'f', 1) +
                ms(pause));
}

void backupGoal(const SizeResults& size) {
    // The cp floor comes from the same back-up-now runs: a 300 ms cp allows up to 600 ms. A failed
    // cp records -1, which makes the goal read MISSED.
    const ScenarioResult result = size.result("back-up-now");
    const double value = result.figure("ms");
    const double copy = result.figure("cp_ms");
    const double pause = result.figure("longest_pause_ms");
    verdict("Back Up Now within twice cp, no pause over 50 ms", result.wasMeasured,
            value <= 2 * copy && pause <= 50,
            ms(value) + QStringLiteral(" (cp ") + ms(copy) + QStringLiteral("), longest pause ") +
                ms(pause));
}

void readDiscGoal(const SizeResults& size) {
    // This scenario reports its pause under pause_ms, not longest_pause_ms.
    const ScenarioResult result = size.result("read-disc");
    const double value = result.figure("ms");
    const double pause = result.figure("pause_ms");
    verdict("Read from Disc of ten title sets listed under 300 ms, no pause over 50 ms",
            result.wasMeasured, value < 300 && pause <= 50,
            ms(value) + QStringLiteral(", longest pause ") + ms(pause));
}

void detailsGoals(const SizeResults& size) {
    underLimit(size, "details view opened under 300 ms", "details-open", 300);
    underLimit(size, "details sorted by any column under 200 ms", "details-sort", 200);
    const ScenarioResult startUp = size.result("startup");
    double peak = 0;
    // peak is the higher of the two details scenarios' peaks. For example, 180 MB beside a 140 MB
    // start-up is 40 MB over and meets the goal.
    for (const char* name : {"details-open", "details-sort"})
        peak = std::max(peak, size.result(name).peakMB);
    verdict("details peak memory within 50 MB of start-up's", startUp.wasMeasured && peak > 0,
            peak - startUp.peakMB < 50,
            QStringLiteral("%1 MB, start-up %2 MB")
                .arg(peak, 0, 'f', 1)
                .arg(startUp.peakMB, 0, 'f', 1));
}
} // namespace

void printLargeCollectionGoals(const SizeResults& size) {
    // Start-up gets an absolute 2 s limit here instead of the ratio to the minimal Qt program, and
    // find and statistics get looser limits than in printGoals.
    std::printf("\n## Goals with %d DVDs (figures until painted and idle)\n\n", size.facts.dvds);
    const ScenarioResult startUp = size.result("startup");
    const double startUpMs = startUp.figure("from_spawn_ms");
    verdict("start-up under 2 s and 300 MB", startUp.wasMeasured,
            startUpMs < 2000 && startUp.peakMB < 300,
            ms(startUpMs) + QStringLiteral(", %1 MB").arg(startUp.peakMB, 0, 'f', 1));
    underLimit(size, "find as you type under 300 ms a key (median of a word)", "find-as-you-type",
               300);
    underLimit(size, "statistics window opened with every chart under 2 s", "stats-open", 2000);
}

void printGoals(const SizeResults& size) {
    std::printf("\n## Goals with %d DVDs (figures until painted and idle where measured)\n\n",
                size.facts.dvds);
    startUpGoal(size);
    sortGoal(size);
    memoryGoal(size);
    coverGoal(size);
    underLimit(size, "open and show a DVD on the General page under 50 ms", "show-general", 50);
    underLimit(size, "open and show a DVD on the Cover page under 50 ms", "show-cover", 50);
    underLimit(size, "add a DVD under 50 ms", "add-dvd", 50);
    underLimit(size, "delete a DVD under 50 ms", "delete-dvd", 50);
    underLimit(size, "undo of a deletion under 50 ms", "undo-delete", 50);
    underLimit(size, "median edit reaching the file under 10 ms", "studio-edits", 10);
    underLimit(size, "category move under 50 ms", "genre-move", 50);
    underLimit(size, "Cover page with a 5 MB front cover under 150 ms", "large-cover", 150);
    underLimit(size, "text file export under 0.5 s", "export-text-file", 500);
    underLimit(size, "HTML file export under 0.5 s", "export-html-file", 500);
    spreadsheetGoal(size);
    importGoal(size);
    backupGoal(size);
    readDiscGoal(size);
    // This is the same find-as-you-type figure as in printLargeCollectionGoals, held to 50 ms
    // instead of 300.
    underLimit(size, "find as you type under 50 ms a key (median of a word)", "find-as-you-type",
               50);
    detailsGoals(size);
    underLimit(size, "statistics window opened with every chart under 300 ms", "stats-open", 300);
    underLimit(size, "statistics drawn anew after a change under 100 ms", "stats-refresh", 100);
}
