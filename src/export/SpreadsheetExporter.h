#pragma once

#include "Exporter.h"

class DiscsInTitleOrder;

// Every DVD of a set of rows, read as they are written, to a new spreadsheet
// file (see excelPrintRecordSet). The rows can be written once.
class SpreadsheetExporter : public Exporter {
public:
    explicit SpreadsheetExporter(DiscsInTitleOrder& rows) : m_rows(rows) {}

    QString nameFilter() const override;
    QString defaultFileName() const override;

protected:
    ExportResult writeFile(const QString& path) override;

private:
    DiscsInTitleOrder& m_rows;
};
