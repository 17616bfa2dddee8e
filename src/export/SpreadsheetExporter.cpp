/*
 * Adapts the spreadsheet export to the exporter interface. The constructor reads the title-ordered
 * rows and a list of every loan from one connection, and writing passes both to
 * excelPrintRecordSet.
 */
#include "SpreadsheetExporter.h"

#include "SpreadsheetExport.h"

#include <QCoreApplication>

SpreadsheetExporter::SpreadsheetExporter(Connection& connection)
    : m_rows(connection), m_loans(everyLoan(connection)) {}

QString SpreadsheetExporter::nameFilter() const {
    return QCoreApplication::translate("SpreadsheetExporter", "Excel Workbook (*.xlsx)");
}

QString SpreadsheetExporter::defaultFileName() const {
    return QCoreApplication::translate("SpreadsheetExporter", "DVD Collection.xlsx");
}

ExportResult SpreadsheetExporter::writeFile(const QString& path) {
    return excelPrintRecordSet(m_rows, path, m_loans);
}
