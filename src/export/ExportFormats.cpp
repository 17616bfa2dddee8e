/*
 * Lists the two exports of the File menu, with Ctrl+Shift+X for the spreadsheet and Ctrl+Shift+T
 * for the tree text.
 */
#include "ExportFormats.h"

#include "SpreadsheetExporter.h"
#include "TreeTextExporter.h"

#include <QCoreApplication>

namespace {
// The context of this file's texts in the translations.
struct ExportFormatsText {
    Q_DECLARE_TR_FUNCTIONS(ExportFormats)
};
} // namespace

QList<ExportFormat> exportFormats() {
    return {
        {QStringLiteral("mnuExporttoExcel"), ExportFormatsText::tr("&Export to Excel"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X), ExportFormatsText::tr("Export to Excel"),
         [](const ExportSource& source) {
             // This writer dereferences the source's connection, so it must be set when this
             // format is chosen.
             return std::make_unique<SpreadsheetExporter>(*source.connection);
         }},
        {QStringLiteral("mnuExportToFile"), ExportFormatsText::tr("Export to &File"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), ExportFormatsText::tr("Save As"),
         [](const ExportSource& source) {
             // The tree's shown lines are asked for here, when its writer is made.
             return std::make_unique<TreeTextExporter>(source.shownLines());
         }},
    };
}
