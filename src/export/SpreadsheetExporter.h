#pragma once

#include "DiscsInTitleOrder.h"
#include "Exporter.h"

// Every DVD of the collection by title, read as they are written, to a new
// spreadsheet file (see excelPrintRecordSet). The rows can be written once.
class SpreadsheetExporter : public Exporter {
public:
    explicit SpreadsheetExporter(Connection& connection) : m_rows(connection) {}

    QString nameFilter() const override;
    QString defaultFileName() const override;
    bool isEmpty() const override { return m_rows.isEmpty(); }

protected:
    ExportResult writeFile(const QString& path) override;

private:
    DiscsInTitleOrder m_rows;
};
