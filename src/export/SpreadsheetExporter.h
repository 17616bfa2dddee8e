#pragma once

#include "DiscsInTitleOrder.h"
#include "Exporter.h"
#include "Loan.h"

#include <QVector>

// Every DVD of the collection by title, read as they are written, to a new
// spreadsheet file (see excelPrintRecordSet), and the loans, as they were
// when it was made, to the sheet "Loans". The rows can be written once.
class SpreadsheetExporter : public Exporter {
public:
    explicit SpreadsheetExporter(Connection& connection);

    QString nameFilter() const override;
    QString defaultFileName() const override;
    bool isEmpty() const override { return m_rows.isEmpty(); }

protected:
    ExportResult writeFile(const QString& path) override;

private:
    DiscsInTitleOrder m_rows;
    QVector<Loan> m_loans;
};
