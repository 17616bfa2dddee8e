// File > Import... of a large CSV catalogue, timed on the command's own
// writing loop with its progress dialog, and the longest pause of the event
// loop meanwhile.
#include "BenchClock.h"
#include "ColumnMatching.h"
#include "ImportCommand.h"
#include "ImportCsvFile.h"
#include "ImportLookups.h"
#include "ImportSource.h"
#include "ImportWriter.h"
#include "PauseWatch.h"
#include "ProgramUnderTest.h"
#include "Scenario.h"
#include "ScenarioReport.h"
#include "MainWindow.h"

#include <QFileInfo>

namespace {
// The same count sizes the CSV, is passed to the write as the row count, and is the number of
// imported rows the scenario needs to pass.
constexpr int kImportRows = 100000;
} // namespace

int runImportCsv(const ScenarioContext& context) {
    // The CSV is written on the first run and reused afterwards, so the timed part below never
    // includes writing it.
    const QString path = importCsvFile(context.dataFolder, kImportRows);
    if (path.isEmpty()) {
        ScenarioReport::error(QStringLiteral("the CSV catalogue could not be written"));
        return 1;
    }
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    ImportSourceSettings settings;
    settings.path = path;
    // This source is opened here only for the CSV's header columns, which feed the column
    // matching, and for its error text on failure.
    ImportSource header;
    if (!header.open(settings)) {
        ScenarioReport::error(header.errorString());
        return 1;
    }
    ConversionContext conversion;
    // The CSV's cover values name a picture saved beside the CSV, so pictures are looked for in
    // the CSV's own folder.
    conversion.pictureFolder = QFileInfo(path).absolutePath();
    conversion.lookups = collectionLookups(program.window().global().database.dbConnection);
    const QStringList mapping = matchDiscColumns(header.columns());

    // The clock and the PauseWatch start only after the header, lookups and mapping are ready, so
    // only ImportCommand::write is measured. The watch's timer can fire only when the write lets
    // the event loop turn, so long stretches between turns show up as the longest pause.
    const qint64 beforeNs = monotonicNs();
    PauseWatch pauses;
    const ImportResult result = ImportCommand::write(program.window(), settings, mapping,
                                                     conversion, ImportOptions(), kImportRows);
    ScenarioReport::value("ms", millisecondsBetween(beforeNs, monotonicNs()));
    ScenarioReport::value("longest_pause_ms", pauses.longestMs());
    ScenarioReport::value("imported", result.imported);
    // The failure text gives the first skipped row's reason when rows were skipped, and the
    // write's own error otherwise.
    if (result.imported != kImportRows)
        ScenarioReport::error(
            QStringLiteral("imported %1 of %2 rows: %3")
                .arg(result.imported)
                .arg(kImportRows)
                .arg(result.skipped.isEmpty() ? result.error : result.skipped.first().reason));
    return result.imported == kImportRows && program.succeeded() ? 0 : 1;
}
