// The exports of the File menu, timed on the exporters the menu commands call.
#include "BenchClock.h"
#include "CollectionDatabase.h"
#include "Connection.h"
#include "DiscTree.h"
#include "DiscsInTitleOrder.h"
#include "ProgramUnderTest.h"
#include "Scenario.h"
#include "ScenarioReport.h"
#include "ShownLines.h"
#include "SpreadsheetCells.h"
#include "SpreadsheetExport.h"
#include "TreeTextExport.h"
#include "MainWindow.h"

#include <QDir>
#include <QFile>

namespace {
// The time covers both collecting the tree's shown lines and writing them. The two tree exports
// differ only in the file name they pass.
int timeTreeExport(const ScenarioContext& context, const QString& name) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    const QString path = QDir(context.folderPath).filePath(name);
    const qint64 beforeNs = monotonicNs();
    const QStringList texts = shownLines(program.window().controls().tree->nodes());
    const ExportResult result = exportTreeTexts(texts, path);
    ScenarioReport::value("ms", millisecondsBetween(beforeNs, monotonicNs()));
    // The exported file is removed after timing, so it does not build up in the collection folder.
    QFile::remove(path);
    // Returns 0 only when the file was written and the program reported no failure.
    return result.written && program.succeeded() ? 0 : 1;
}
} // namespace

int runExportTextFile(const ScenarioContext& context) { return timeTreeExport(context, "bench.txt"); }
int runExportHtmlFile(const ScenarioContext& context) { return timeTreeExport(context, "bench.html"); }

int runExportSpreadsheet(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    const QString path = QDir(context.folderPath).filePath("bench.xlsx");
    const qint64 beforeNs = monotonicNs();
    // The timed call reads the collection through the program's own database connection.
    const ExportResult result =
        exportCollectionToSpreadsheet(program.window().global().database.dbConnection, path);
    ScenarioReport::value("ms", millisecondsBetween(beforeNs, monotonicNs()));
    QFile::remove(path);
    return result.written && program.succeeded() ? 0 : 1;
}

// The floor of the spreadsheet export: the same cells, read into memory
// beforehand, written by libxlsxwriter alone in the same constant-memory mode.
int runFloorSpreadsheet(const ScenarioContext& context) {
    // No program is started here; the database file is opened directly.
    Connection connection;
    connection.open(QDir(context.folderPath).filePath(CollectionDatabase::databaseFileName));
    std::vector<DiscRow> rows;
    QVector<int> types;
    {
        // The reader lives in its own block, so it is gone before timing starts and only the
        // writing is measured.
        DiscsInTitleOrder discs(connection);
        types = discs.fieldTypes();
        while (discs.next())
            rows.push_back(discs.row());
    }
    const QString path = QDir(context.folderPath).filePath("floor.xlsx");
    const qint64 beforeNs = monotonicNs();
    // Value-initialised options, with constant_memory switched on to match the exporter's mode.
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    SpreadsheetCells cells(workbook, workbook_add_worksheet(workbook, nullptr));
    lxw_error error = LXW_NO_ERROR;
    // Data rows start at 1, and the loop stops at the first error.
    for (size_t i = 0; i < rows.size() && !error; ++i)
        error = cells.writeRow(lxw_row_t(i + 1), rows[i], types);
    // workbook_close runs in every case; its error is kept only when no row failed before.
    if (const lxw_error closeError = workbook_close(workbook); !error)
        error = closeError;
    ScenarioReport::value("ms", millisecondsBetween(beforeNs, monotonicNs()));
    QFile::remove(path);
    return error == LXW_NO_ERROR ? 0 : 1;
}
