#pragma once

#include "Loan.h"

#include <QVector>
#include <xlsxwriter.h>

// The spreadsheet's second sheet "Loans": one row per loan, out and past
// (title, borrower, lent, due, returned, note), dates as dates.
lxw_error writeLoansSheet(lxw_workbook* workbook, const QVector<Loan>& loans);
