#pragma once

#include <QString>
#include <vector>

// Where a scenario process works: the program folder it opens and the data
// folder that holds the shared inputs (such as the large cover picture).
struct ScenarioContext {
    int& argc;
    char** argv;
    QString folderPath;
    QString dataFolder;
};

// One measurement, run in a process of its own so that it reports its own
// peak memory and finds no cache of an earlier one. It prints its figures
// (ScenarioReport) and returns the process's exit status.
using ScenarioRun = int (*)(const ScenarioContext& context);

enum class ScenarioScope {
    EverySize,     // read-only, run on each generated collection, a million DVDs included
    StandardSizes, // read-only, run on the collections of up to 100,000 DVDs
    LargestCopy,   // changes the collection: run on a copy of the largest standard one
    FreshCopy,     // as LargestCopy, but a run leaves the copy unfit for the next
                   // (an import's rows would be duplicates): each run gets a new copy
};

// Beyond 100,000 DVDs the bench measures start-up, the views and find alone:
// the EverySize scenarios.
constexpr int kLargestStandardSize = 100000;
inline bool isStandardSize(int dvds) {
    return dvds <= kLargestStandardSize;
}

struct Scenario {
    const char* scenarioName;
    ScenarioRun run; // null: the code it would measure is not written yet
    ScenarioScope scope;
};

const std::vector<Scenario>& allScenarios();
const Scenario* findScenario(const QString& scenarioName);

// The scenarios, by the file they live in.
int runStartUp(const ScenarioContext& context);
int runSortNone(const ScenarioContext& context);
int runSortGenre(const ScenarioContext& context);
int runSortRegion(const ScenarioContext& context);
int runSortRating(const ScenarioContext& context);
int runFloorSqlite(const ScenarioContext& context);
int runFloorQtTree(const ScenarioContext& context);
int runShowGeneral(const ScenarioContext& context);
int runShowCover(const ScenarioContext& context);
int runAddDVD(const ScenarioContext& context);
int runDeleteDVD(const ScenarioContext& context);
int runStudioEdits(const ScenarioContext& context);
int runGenreMove(const ScenarioContext& context);
int runLargeCover(const ScenarioContext& context);
int runStoreHugeCover(const ScenarioContext& context);
int runExportTextFile(const ScenarioContext& context);
int runExportHtmlFile(const ScenarioContext& context);
int runExportSpreadsheet(const ScenarioContext& context);
int runFloorSpreadsheet(const ScenarioContext& context);
int runImportCsv(const ScenarioContext& context);
int runBackUpNow(const ScenarioContext& context);
int runUndoDelete(const ScenarioContext& context);
int runFindAsYouType(const ScenarioContext& context);
int runDetailsOpen(const ScenarioContext& context);
int runDetailsSort(const ScenarioContext& context);
int runReadDisc(const ScenarioContext& context);
int runStatsOpen(const ScenarioContext& context);
int runStatsRefresh(const ScenarioContext& context);
// Not a measurement: the statistics window saved as a picture for the README.
int saveStatsScreenshot(const ScenarioContext& context, const QString& picturePath);
