/*
 * Prints the benchmark's Markdown tables. Each size gets a header, a six-column table of rows
 * taken from three constant Row lists, and a bytes-read line, followed by the goal lists.
 * printResults first finds the largest standard size. Only that size gets the rows of the
 * scenarios run on a copy, and the find rows go to it and to every non-standard size. Each row
 * looks up one figure by scenario and key and, when a floor is named and positive, also shows the
 * floor and the ratio.
 */
#include "BenchResults.h"

#include "BenchGoals.h"
#include "Scenario.h"

#include <QLocale>
#include <QStringList>
#include <cstdio>

namespace {
// One line of a table: a scenario's figure, and what it is set against.
struct Row {
    const char* caption;
    const char* scenarioName;
    const char* key;
    // The floor members stay null for rows with nothing to set against, and printRow then leaves
    // the Floor and Ratio cells empty.
    const char* floorScenario = nullptr;
    const char* floorKey = nullptr;
    const char* floorName = nullptr;
};

// These rows are printed for every size. Start-up is set against the minimal Qt program's whole
// start-up, and each sort view against that program's read and fill.
const Row kEverySizeRows[] = {
    {"Start-up: process start to window shown, tree painted, processor quiet", "startup", "from_spawn_ms",
     "floor-qt-tree", "from_spawn_ms", "minimal Qt program"},
    {"View None (sort option click)", "sort-none", "ms", "floor-qt-tree", "fill_ms",
     "Qt read + fill"},
    {"View Genre (sort option click)", "sort-genre", "ms", "floor-qt-tree", "fill_ms",
     "Qt read + fill"},
    {"View Region (sort option click)", "sort-region", "ms", "floor-qt-tree", "fill_ms",
     "Qt read + fill"},
    {"View Rating (sort option click)", "sort-rating", "ms", "floor-qt-tree", "fill_ms",
     "Qt read + fill"},
    {"Floor: SQLite loop reading the rows", "floor-sqlite", "ms"},
    {"Floor: minimal Qt program, start-up to processor quiet", "floor-qt-tree", "from_spawn_ms"},
    {"Floor: minimal Qt program, read + fill", "floor-qt-tree", "fill_ms"},
};

// These rows are printed only for the largest standard size. Several rows read different keys of
// one scenario, such as back-up-now's ms, longest pause and cp figure.
const Row kLargestRows[] = {
    {"Open a DVD on the General page (tree click)", "show-general", "ms"},
    {"Open a DVD on the Cover page (tree click)", "show-cover", "ms"},
    {"Add DVD, confirmed", "add-dvd", "ms"},
    {"Delete DVD, confirmed", "delete-dvd", "ms"},
    {"Edit > Undo of a deletion", "undo-delete", "ms"},
    {"File > Back Up Now, until the backup is written", "back-up-now", "ms", "back-up-now", "cp_ms",
     "cp of the file"},
    {"Back Up Now: longest pause of the event loop meanwhile", "back-up-now", "longest_pause_ms"},
    {"Floor: cp of the collection file", "back-up-now", "cp_ms"},
    {"DVD > Read from Disc, ten title sets, until the fields are listed", "read-disc", "ms"},
    {"Read from Disc: longest pause of the event loop meanwhile", "read-disc", "pause_ms"},
    {"Studio edit reaching the file: median of 1,000", "studio-edits", "ms"},
    {"Studio edit reaching the file: worst of 1,000", "studio-edits", "worst_ms"},
    {"Genre change moving the node (genre view)", "genre-move", "ms"},
    {"Cover page of a DVD with a 5 MB front cover", "large-cover", "ms"},
    {"Load Picture of a 50 MB front cover, stored and shown", "store-huge-cover", "ms"},
    {"Export to text file", "export-text-file", "ms"},
    {"Export to HTML file", "export-html-file", "ms"},
    {"Export to spreadsheet", "export-spreadsheet", "ms", "floor-spreadsheet", "ms",
     "libxlsxwriter alone"},
    {"Floor: libxlsxwriter writing the same cells from memory", "floor-spreadsheet", "ms"},
    {"Statistics drawn anew after a genre change in the main window", "stats-refresh", "ms"},
};

// Measured on the largest standard collection and on every larger one.
const Row kFindRows[] = {
    {"Find as you type: key press to tree painted and idle, median of a word", "find-as-you-type",
     "ms"},
    {"Find as you type: the same, worst key of the word", "find-as-you-type", "worst_ms"},
    {"Find: Ctrl+F, focus in the box", "find-as-you-type", "ctrl_f_ms"},
    {"Find: Ctrl+F until the texts are read (in the background)", "find-as-you-type", "load_ms"},
    {"View > Statistics..., window built with its figures and charts", "stats-open", "ms"},
};

// A negative value, which is what figure returns for a missing key, prints as an empty cell.
// Decimals shrink as values grow: 3.456 gives "3.46 ms", 45.67 gives "45.7 ms" and 456.7 gives
// "457 ms".
QString milliseconds(double ms) {
    if (ms < 0)
        return QString();
    return QString::number(ms, 'f', ms < 10 ? 2 : (ms < 100 ? 1 : 0)) + QStringLiteral(" ms");
}

QString megabytes(double bytes) {
    return QString::number(bytes / 1048576.0, 'f', 1) + QStringLiteral(" MB");
}

// The English locale groups thousands, so 100000 prints as 100,000.
QString count(int value) {
    return QLocale(QLocale::English).toString(value);
}

void printLine(const QStringList& cells) {
    std::printf("| %s |\n", cells.join(QStringLiteral(" | ")).toUtf8().constData());
}

void printRow(const SizeResults& size, const Row& row) {
    const ScenarioResult result = size.result(row.scenarioName);
    if (!result.wasMeasured) {
        // An unmeasured row explains itself. Absent from the map means the scenario was not run;
        // present without error text means it had no run function; present with text means a run
        // failed.
        const QString why = !size.scenarios.contains(QString::fromLatin1(row.scenarioName))
                                ? QStringLiteral("not run")
                            : result.errorText.isEmpty()
                                ? QStringLiteral("not built yet")
                                : QStringLiteral("failed: ") + result.errorText;
        printLine(
            {QString::fromUtf8(row.caption), why, QString(), QString(), QString(), QString()});
        return;
    }
    const double value = result.figure(row.key);
    QString floor, ratio;
    if (row.floorScenario) {
        const double floorMs = size.result(row.floorScenario).figure(row.floorKey);
        // A floor of 0 or below, including -1 for a missing figure, leaves Floor and Ratio empty
        // rather than dividing by it. A 120 ms value over a 40 ms floor gives "3.0x".
        if (floorMs > 0) {
            floor = milliseconds(floorMs) + QStringLiteral(" (") +
                    QString::fromUtf8(row.floorName) + u')';
            ratio = QString::number(value / floorMs, 'f', 1) + u'x';
        }
    }
    // Only rows on the main ms key fill the idle column, and a missing idle_ms still prints empty
    // through milliseconds.
    const bool main = QLatin1String(row.key) == QLatin1String("ms");
    printLine({QString::fromUtf8(row.caption), milliseconds(value),
               main ? milliseconds(result.figure("idle_ms")) : QString(), floor, ratio,
               QString::number(result.peakMB, 'f', 1) + QStringLiteral(" MB")});
}

void printBytesRead(const SizeResults& size) {
    const double read = size.result("startup").figure("rchar");
    const double floorRead = size.result("floor-sqlite").figure("rchar");
    // The line is skipped when start-up has no rchar. The percentage sets rchar against the cover
    // bytes, so 5 MB read with 100 MB of covers shows 5.0%.
    if (read < 0)
        return;
    printLine({QStringLiteral("Bytes read during start-up (rchar)"), megabytes(read), QString(),
               QStringLiteral("SQLite loop %1; file %2; covers %3")
                   .arg(megabytes(floorRead), megabytes(double(size.facts.fileBytes)),
                        megabytes(double(size.facts.coverBytes))),
               QString::number(100.0 * read / double(size.facts.coverBytes), 'f', 1) +
                   QStringLiteral("% of covers"),
               QString()});
}

void printSize(const SizeResults& size, bool largestStandard) {
    std::printf("\n### %s DVDs (\"Reelbox.mdb\" %s, covers %s)\n\n",
                qPrintable(count(size.facts.dvds)),
                qPrintable(megabytes(double(size.facts.fileBytes))),
                qPrintable(megabytes(double(size.facts.coverBytes))));
    printLine({QStringLiteral("Measurement"), QStringLiteral("Reelbox"),
               QStringLiteral("until painted and idle"), QStringLiteral("Floor"),
               QStringLiteral("Ratio"), QStringLiteral("Peak memory")});
    printLine({QStringLiteral("---"), QStringLiteral("---:"), QStringLiteral("---:"),
               QStringLiteral("---"), QStringLiteral("---:"), QStringLiteral("---:")});
    for (const Row& row : kEverySizeRows)
        printRow(size, row);
    printBytesRead(size);
    if (largestStandard)
        for (const Row& row : kLargestRows)
            printRow(size, row);
    // Find rows go to the largest standard size and to every size outside the standard ones.
    if (largestStandard || !isStandardSize(size.facts.dvds))
        for (const Row& row : kFindRows)
            printRow(size, row);
}

// The one whose copy the scenarios that change a collection used.
const SizeResults* largestStandard(const QList<SizeResults>& sizes) {
    // Returns a pointer into sizes, so printResults recognises the largest by address; it is null
    // when no size is standard.
    const SizeResults* largest = nullptr;
    for (const SizeResults& size : sizes)
        if (isStandardSize(size.facts.dvds) && (!largest || size.facts.dvds > largest->facts.dvds))
            largest = &size;
    return largest;
}
} // namespace

void printResults(const QList<SizeResults>& sizes) {
    std::printf("\n## Results (median of the runs; peak memory is the highest of them)\n");
    const SizeResults* largest = largestStandard(sizes);
    for (const SizeResults& size : sizes)
        printSize(size, &size == largest);
    // All tables come first, then the goals of the largest standard size, then the goals of each
    // non-standard size.
    if (largest)
        printGoals(*largest);
    for (const SizeResults& size : sizes)
        if (!isStandardSize(size.facts.dvds))
            printLargeCollectionGoals(size);
    std::fflush(stdout);
}
