#pragma once

#include "ExportResult.h"

#include <QString>

class Connection;
class DiscsInTitleOrder;

// Writes a set of rows to a new spreadsheet file: row 1 the field names,
// then one row per row of the set, picture fields named but left empty.
// The file appears under its name only once it is complete. Rows are
// written as they are read, so memory does not grow with the set.
ExportResult excelPrintRecordSet(DiscsInTitleOrder& discs, const QString& path);

// Every DVD of the collection, by title, to a new spreadsheet file.
ExportResult exportCollectionToSpreadsheet(Connection& connection, const QString& path);
