/*
 * Keeps the table of scenarios, built once on the first call and held for the process's life, and
 * looks entries up by name. findScenario walks the table in its listed order and returns the
 * address of the matching entry, which stays valid because the table is never rebuilt. A
 * scenario's scope, not its place in the list, decides which collections it runs on; the place
 * only decides the order of runs and of the listing.
 */
#include "Scenario.h"

// The order here is the order in which they run and are listed.
const std::vector<Scenario>& allScenarios() {
    static const std::vector<Scenario> scenarios = {
        {"floor-sqlite", runFloorSqlite, ScenarioScope::EverySize},
        {"floor-qt-tree", runFloorQtTree, ScenarioScope::EverySize},
        {"startup", runStartUp, ScenarioScope::EverySize},
        {"sort-none", runSortNone, ScenarioScope::EverySize},
        {"sort-genre", runSortGenre, ScenarioScope::EverySize},
        {"sort-region", runSortRegion, ScenarioScope::EverySize},
        {"sort-rating", runSortRating, ScenarioScope::EverySize},
        {"details-open", runDetailsOpen, ScenarioScope::StandardSizes},
        {"details-sort", runDetailsSort, ScenarioScope::StandardSizes},
        {"show-general", runShowGeneral, ScenarioScope::LargestCopy},
        {"show-cover", runShowCover, ScenarioScope::LargestCopy},
        {"add-dvd", runAddDVD, ScenarioScope::LargestCopy},
        {"delete-dvd", runDeleteDVD, ScenarioScope::LargestCopy},
        {"undo-delete", runUndoDelete, ScenarioScope::LargestCopy},
        {"studio-edits", runStudioEdits, ScenarioScope::LargestCopy},
        {"genre-move", runGenreMove, ScenarioScope::LargestCopy},
        {"large-cover", runLargeCover, ScenarioScope::LargestCopy},
        {"store-huge-cover", runStoreHugeCover, ScenarioScope::LargestCopy},
        {"export-text-file", runExportTextFile, ScenarioScope::LargestCopy},
        {"export-html-file", runExportHtmlFile, ScenarioScope::LargestCopy},
        {"export-spreadsheet", runExportSpreadsheet, ScenarioScope::LargestCopy},
        {"floor-spreadsheet", runFloorSpreadsheet, ScenarioScope::LargestCopy},
        {"import-csv", runImportCsv, ScenarioScope::FreshCopy},
        {"back-up-now", runBackUpNow, ScenarioScope::LargestCopy},
        {"read-disc", runReadDisc, ScenarioScope::LargestCopy},
        {"find-as-you-type", runFindAsYouType, ScenarioScope::EverySize},
        {"stats-open", runStatsOpen, ScenarioScope::EverySize},
        {"stats-refresh", runStatsRefresh, ScenarioScope::LargestCopy},
    };
    return scenarios;
}

// Linear search with an exact, case-sensitive match of the text against each Latin-1 name. An
// unknown or empty name gives null, which runOneScenario turns into the usage message.
const Scenario* findScenario(const QString& name) {
    for (const Scenario& scenario : allScenarios())
        if (name == QLatin1String(scenario.scenarioName))
            return &scenario;
    return nullptr;
}
