#include "SpreadsheetExporter.h"

#include "SpreadsheetExport.h"

#include <QCoreApplication>

QString SpreadsheetExporter::nameFilter() const {
    return QCoreApplication::translate("SpreadsheetExporter", "Excel Workbook (*.xlsx)");
}

QString SpreadsheetExporter::defaultFileName() const {
    return QCoreApplication::translate("SpreadsheetExporter", "DVD Collection.xlsx");
}

ExportResult SpreadsheetExporter::writeFile(const QString& path) {
    return excelPrintRecordSet(m_rows, path);
}
