#pragma once

#include "ExportResult.h"
#include "Loan.h"

#include <QString>
#include <QVector>

class Connection;
class DiscsInTitleOrder;

// Writes a set of rows to a new spreadsheet file: row 1 the field names,
// then one row per row of the set, picture fields named but left empty.
// The file appears under its name only once it is complete. Rows are
// written as they are read, so memory does not grow with the set. Loans, when
// there are any, go to a second sheet "Loans".
ExportResult excelPrintRecordSet(DiscsInTitleOrder& discs, const QString& path,
                                 const QVector<Loan>& loans = {});

// Every loan of the collection: those out, then those returned.
QVector<Loan> everyLoan(Connection& connection);

// Every DVD of the collection, by title, to a new spreadsheet file, and
// every loan out and past to its sheet "Loans".
ExportResult exportCollectionToSpreadsheet(Connection& connection, const QString& path);
