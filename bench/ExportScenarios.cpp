// The exports of the File menu, timed on the exporters the menu commands call.
#include "BenchClock.h"
#include "DiscTree.h"
#include "ProgramUnderTest.h"
#include "Scenario.h"
#include "ScenarioReport.h"
#include "SpreadsheetExport.h"
#include "TreeTextExport.h"
#include "frmMain.h"

#include <QDir>
#include <QFile>

namespace {
int timeTreeExport(const ScenarioContext& context, const QString& strName) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    const QString strPath = QDir(context.strFolder).filePath(strName);
    const qint64 beforeNs = monotonicNs();
    const QStringList texts = exportedNodeTexts(program.window().controls().treDiscs->Nodes());
    const ExportResult result = exportTreeTexts(texts, strPath);
    ScenarioReport::value("ms", millisecondsBetween(beforeNs, monotonicNs()));
    QFile::remove(strPath);
    return result.blnDone && program.succeeded() ? 0 : 1;
}
} // namespace

int runExportTextFile(const ScenarioContext& context) { return timeTreeExport(context, "bench.txt"); }
int runExportHtmlFile(const ScenarioContext& context) { return timeTreeExport(context, "bench.html"); }

int runExportSpreadsheet(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    const QString strPath = QDir(context.strFolder).filePath("bench.xlsx");
    const qint64 beforeNs = monotonicNs();
    const ExportResult result = exportCollectionToSpreadsheet(program.window().global().database.dbConnection, strPath);
    ScenarioReport::value("ms", millisecondsBetween(beforeNs, monotonicNs()));
    QFile::remove(strPath);
    return result.blnDone && program.succeeded() ? 0 : 1;
}
