/*
 * Reads the loan and wish columns that follow a DVD's own in the find's SELECT, and tests the loan
 * words of a query against them.
 */
#include "LoanFindFacts.h"

#include "FindQuery.h"
#include "FoldedText.h"

#include <QDate>
#include <sqlite3.h>

// Both subqueries take the loan whose datReturned is empty; a DVD not lent gets NULL.
const char* const kLoanFindColumns =
    "(SELECT strBorrower FROM Loans WHERE Loans.lngID=Discs.lngID AND datReturned=''),"
    "(SELECT datDue FROM Loans WHERE Loans.lngID=Discs.lngID AND datReturned=''),"
    "EXISTS (SELECT 1 FROM Wishes WHERE Wishes.lngID=Discs.lngID)";

LoanFindFacts readLoanFindFacts(sqlite3_stmt* stmt, int firstColumn) {
    LoanFindFacts facts;
    const auto* borrower =
        reinterpret_cast<const char*>(sqlite3_column_text(stmt, firstColumn));
    // Only a NULL borrower means not lent; an empty name still counts as lent.
    facts.lent = borrower != nullptr;
    if (borrower)
        facts.borrower = foldedUtf8(borrower, sqlite3_column_bytes(stmt, firstColumn));
    const auto* due = reinterpret_cast<const char*>(sqlite3_column_text(stmt, firstColumn + 1));
    // A missing or unreadable due date becomes day 0, which is never overdue.
    const QDate dueDate = due ? QDate::fromString(QString::fromUtf8(due), Qt::ISODate) : QDate();
    facts.dueDay = dueDate.isValid() ? dueDate.toJulianDay() : 0;
    facts.wanted = sqlite3_column_int(stmt, firstColumn + 2) != 0;
    return facts;
}

bool holdsLoanTerm(const LoanFindFacts& facts, const FindTerm& term) {
    switch (term.field) {
    case FindField::Lent:
        return facts.lent == term.yes;
    case FindField::Borrower:
        return facts.borrower.find(term.value) != std::string::npos;
    case FindField::Overdue:
        // Overdue needs a known due day strictly before today: due 2460000 with today 2460001 is
        // overdue, the same day is not. Comparing with yes makes overdue:no find all the rest,
        // DVDs not lent included.
        return (facts.lent && facts.dueDay != 0 && facts.dueDay < term.today) == term.yes;
    case FindField::Wanted:
        return facts.wanted == term.yes;
    default:
        return false;
    }
}
