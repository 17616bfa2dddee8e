/*
 * Drives the benchmark. It generates or reuses a collection folder for each size, then runs each
 * wanted scenario of a scope several times, each run in a child process. For each figure it keeps
 * the median, and for memory the highest peak. Scenarios for every size run on the size's own
 * folder. The largest standard size also runs the scenarios that change a collection, on a flushed
 * scratch copy that is renewed before each repeated run of a FreshCopy scenario. Collections and
 * the large cover are also made in child processes, and the results go to printResults.
 */
#include "BenchRun.h"

#include "BenchResults.h"
#include "ChildProcess.h"
#include "Scenario.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

namespace {
QString sizeFolder(const BenchOptions& options, int discCount) {
    return QDir(options.dataFolder).filePath(QStringLiteral("dvds-%1").arg(discCount));
}

// Takes the upper middle for even counts: of 4 sorted values, index 2. values must not be empty,
// and runScenario stores only keys that some run reported.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

ScenarioResult runScenario(const BenchOptions& options, const Scenario& scenario,
                           const QString& folder, const std::function<void()>& renewFolder) {
    ScenarioResult result;
    // A scenario without a run function comes back unmeasured with no error text, which the tables
    // show as not built yet.
    if (!scenario.run)
        return result;
    const QString stderr =
        QDir(options.dataFolder).filePath(QStringLiteral("last-scenario-stderr.txt"));
    QMap<QString, std::vector<double>> runs;
    for (int i = 0; i < options.runCount; ++i) {
        // The first run uses the folder as prepared. Later runs given renewFolder get a fresh
        // copy, so each run starts from the same file.
        if (i > 0 && renewFolder)
            renewFolder();
        // Every run writes its messages to the same file, so after a failure it holds the failed
        // run's messages.
        const ChildResult child = runChild(
            {QStringLiteral("--scenario"), QString::fromLatin1(scenario.scenarioName),
             QStringLiteral("--folder"), folder, QStringLiteral("--data"), options.dataFolder},
            stderr);
        // One failed run ends the scenario: the earlier runs' figures are dropped, and it stays
        // unmeasured with the child's error text.
        if (!child.succeeded) {
            result.errorText = child.errorText;
            std::printf("    %s failed: %s (its messages: %s)\n", scenario.scenarioName,
                        qPrintable(child.errorText), qPrintable(stderr));
            return result;
        }
        // A key reported by only some runs gets the median of those runs alone.
        for (auto it = child.figures.cbegin(); it != child.figures.cend(); ++it)
            runs[it.key()].push_back(it.value());
        result.peakMB = std::max(result.peakMB, child.peakMB);
    }
    for (auto it = runs.cbegin(); it != runs.cend(); ++it)
        result.figures.insert(it.key(), median(it.value()));
    result.wasMeasured = true;
    return result;
}

void printProgress(const Scenario& scenario, const ScenarioResult& result) {
    if (!result.wasMeasured)
        return;
    // Start-up reports from_spawn_ms and the other scenarios report ms; -1 prints when neither is
    // present.
    const double main = result.figures.value(QStringLiteral("from_spawn_ms"),
                                             result.figures.value(QStringLiteral("ms"), -1));
    std::printf("    %-20s %9.1f ms   peak %6.1f MB\n", scenario.scenarioName, main, result.peakMB);
    std::fflush(stdout);
}

bool wanted(const BenchOptions& options, const Scenario& scenario) {
    return options.onlyScenarios.isEmpty() ||
           options.onlyScenarios.contains(QLatin1String(scenario.scenarioName));
}

// The scenarios of the scope that run on a collection of this size.
bool inScope(const Scenario& scenario, ScenarioScope scope, int discCount) {
    // A StandardSizes scenario is skipped on a non-standard size, and the copy scope also takes
    // every FreshCopy scenario.
    if (scope == ScenarioScope::LargestCopy)
        return scenario.scope == scope || scenario.scope == ScenarioScope::FreshCopy;
    return scenario.scope == ScenarioScope::EverySize ||
           (scenario.scope == ScenarioScope::StandardSizes && isStandardSize(discCount));
}

bool runScope(const BenchOptions& options, ScenarioScope scope, const QString& folder,
              SizeResults& size, const std::function<void()>& renewFolder = {}) {
    bool allOk = true;
    for (const Scenario& scenario : allScenarios()) {
        if (!inScope(scenario, scope, size.facts.dvds) || !wanted(options, scenario))
            continue;
        const ScenarioResult result = runScenario(
            options, scenario, folder,
            scenario.scope == ScenarioScope::FreshCopy ? renewFolder : std::function<void()>());
        // A scenario with no run function does not count as a failure.
        allOk = allOk && (result.wasMeasured || !scenario.run);
        printProgress(scenario, result);
        size.scenarios.insert(QString::fromLatin1(scenario.scenarioName), result);
    }
    return allOk;
}

// A copy is flushed to the disk before it is used: otherwise the first write
// that the program syncs pays for writing out the whole copied file.
void copyFlushed(const QString& from, const QString& targetPath) {
    std::filesystem::copy_file(from.toStdString(), targetPath.toStdString());
    // If open fails, the copy is kept but not flushed.
    const int fd = open(targetPath.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// The scenarios that change the collection work on a copy of it.
bool runOnCopy(const BenchOptions& options, const QString& folder, SizeResults& size) {
    const QString copyPath = QDir(options.dataFolder).filePath(QStringLiteral("scratch-copy"));
    // The folder is cleared first, so nothing left over from an earlier bench run is used.
    QDir(copyPath).removeRecursively();
    QDir().mkpath(copyPath);
    const auto copyCollection = [&] {
        for (const char* file : {"Reelbox.mdb", "front.jpg", "back.jpg"}) {
            const QString to = QDir(copyPath).filePath(QString::fromLatin1(file));
            // copy_file fails on an existing target by default, so each file is removed before the
            // renewed copy is made.
            QFile::remove(to);
            copyFlushed(QDir(folder).filePath(QString::fromLatin1(file)), to);
        }
    };
    copyCollection();
    std::printf("  on a copy of the %d collection:\n", size.facts.dvds);
    const bool ok = runScope(options, ScenarioScope::LargestCopy, copyPath, size, copyCollection);
    QDir(copyPath).removeRecursively();
    return ok;
}

// Linux carries the peak memory of the process that starts a program over
// into the started one's figure, so the bench stays small itself: drawing
// covers and writing collections happen in processes of their own.
bool prepareCollection(const BenchOptions& options, int discCount, CollectionFacts& facts) {
    const QString folder = sizeFolder(options, discCount);
    // When readCollectionFacts succeeds, the folder is reused without generating; otherwise a
    // child generates it and the facts are read again.
    if (readCollectionFacts(folder, discCount, facts))
        return true;
    const ChildResult child = runChild(
        {QStringLiteral("--generate"), QString::number(discCount), QStringLiteral("--folder"), folder},
        QString());
    return child.succeeded && readCollectionFacts(folder, discCount, facts);
}

bool prepareLargeCover(const BenchOptions& options) {
    if (largeCoverExists(options.dataFolder))
        return true;
    // The child's result is not checked; success is judged by the cover existing afterwards.
    runChild({QStringLiteral("--large-cover"), QStringLiteral("--data"), options.dataFolder},
             QString());
    return largeCoverExists(options.dataFolder);
}

// The collection the scenarios that change it work on a copy of: the largest
// standard size measured, 0 when there is none.
int largestStandardSize(const BenchOptions& options) {
    // Returns 0 when no listed size is standard, which also skips the large cover and the copy
    // scenarios.
    int largestSize = 0;
    for (int discCount : options.sizes)
        if (isStandardSize(discCount))
            largestSize = std::max(largestSize, discCount);
    return largestSize;
}

void printHeader(const BenchOptions& options) {
    std::printf("# Reelbox benchmark\n\n");
    std::printf("%s, %u cores, Qt %s, SQLite %s, LANG=%s; %d runs of each scenario, each in a "
                "fresh process\n",
                qPrintable(QSysInfo::prettyProductName()), std::thread::hardware_concurrency(),
                qVersion(), sqlite3_libversion(),
                qgetenv("LANG").isEmpty() ? "(unset)" : qgetenv("LANG").constData(),
                options.runCount);
}
} // namespace

int runBench(const BenchOptions& options) {
    QDir().mkpath(options.dataFolder);
    printHeader(options);
    QList<SizeResults> sizes;
    // Every collection is prepared before any measuring, and one failure ends the bench with
    // status 1 before any scenario runs.
    for (int discCount : options.sizes) {
        std::printf("Collection of %d DVDs\n", discCount);
        std::fflush(stdout);
        SizeResults size;
        if (!prepareCollection(options, discCount, size.facts)) {
            std::printf("Could not make the collection of %d DVDs\n", discCount);
            return 1;
        }
        sizes.append(size);
    }
    const int copied = largestStandardSize(options);
    // The large cover is made only when some standard size will run the copy scenarios.
    if (copied > 0 && !prepareLargeCover(options)) {
        std::printf("Could not make the large cover\n");
        return 1;
    }
    bool allOk = true;
    for (SizeResults& size : sizes) {
        std::printf("Measuring with %d DVDs\n", size.facts.dvds);
        const QString folder = sizeFolder(options, size.facts.dvds);
        // runScope comes before && allOk, so an earlier failure does not short-circuit the later
        // sizes' runs.
        allOk = runScope(options, ScenarioScope::EverySize, folder, size) && allOk;
        if (size.facts.dvds == copied)
            allOk = runOnCopy(options, folder, size) && allOk;
    }
    printResults(sizes);
    return allOk ? 0 : 1;
}
