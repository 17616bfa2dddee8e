#pragma once

#include <QtGlobal>
#include <string>

struct FindTerm;
struct sqlite3_stmt;

// What the find knows of a DVD's loan and wish flag: the words lent:,
// borrower:, overdue: and wanted:.
struct LoanFindFacts {
    bool lent = false;
    bool wanted = false;
    qint64 dueDay = 0; // Julian day of the loan out's due date; 0: none
    std::string borrower; // folded; empty when not lent
};

// The columns that give the facts, to follow the DVD's own in the find's
// SELECT on Discs, in the order readLoanFindFacts takes them.
extern const char* const kLoanFindColumns;
LoanFindFacts readLoanFindFacts(sqlite3_stmt* stmt, int firstColumn);

// Whether the facts hold a loan word of the find (lent, borrower, overdue, wanted).
bool holdsLoanTerm(const LoanFindFacts& facts, const FindTerm& term);
