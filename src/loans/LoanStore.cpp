/*
 * Reads and writes loans in the SQLite file. Every read goes through read(), which joins Loans to
 * Discs, so a loan whose DVD row is gone is never returned. read() takes a WHERE condition and an
 * optional key bound as ?1, and orders by lending date. Each write opens a Transaction, compares
 * the file with what the caller read (through refuseUnlessStored and sameAs, or the counts in
 * lend), and calls refuseChanged before writing anything on a mismatch. Dates are stored as ISO
 * text, with an empty string for none, and an empty datReturned marks a loan that is out.
 */
#include "LoanStore.h"

#include "Connection.h"
#include "DbError.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace {
// The order of these columns matches the indices read in loanOfRow. strTitle comes from Discs.
const QString kColumns = QStringLiteral(
    "Loans.lngLoanID, Loans.lngID, strBorrower, datLent, datDue, datReturned, memNote, strTitle");

// [[noreturn]] lets callers use this in an if with nothing after it.
[[noreturn]] void refuseChanged() {
    throw WriteRefused(WriteRefusal::Changed,
                       QCoreApplication::translate(
                           "LoanStore", "Another program has changed this DVD's loan since it "
                                        "was read."));
}

Loan loanOfRow(sqlite3_stmt* stmt) {
    Loan loan;
    loan.id = sqlite3_column_int64(stmt, 0);
    loan.discId = sqlite3_column_int(stmt, 1);
    loan.borrower = Connection::columnValue(stmt, 2).toString();
    // An empty stored text gives a null QDate, so a missing due or return date reads as none.
    loan.lent = dateOfStored(Connection::columnValue(stmt, 3).toString());
    loan.due = dateOfStored(Connection::columnValue(stmt, 4).toString());
    loan.returned = dateOfStored(Connection::columnValue(stmt, 5).toString());
    loan.note = Connection::columnValue(stmt, 6).toString();
    loan.title = Connection::columnValue(stmt, 7).toString();
    return loan;
}
} // namespace

QString storedDate(const QDate& date) {
    // An empty text rather than NULL is stored, so the conditions datReturned = '' and <> ''
    // select loans out and returned.
    return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("");
}

QDate dateOfStored(const QString& text) {
    return QDate::fromString(text, Qt::ISODate);
}

QVector<Loan> LoanStore::read(const QString& condition, qint64 key) {
    // The condition is pasted into the SQL text; only the key is bound. Ties in datLent are broken
    // by loan id.
    sqlite3_stmt* stmt = m_connection.cachedStatement(
        QStringLiteral("SELECT %1 FROM Loans JOIN Discs ON Discs.lngID = Loans.lngID WHERE %2 "
                       "ORDER BY datLent, Loans.lngLoanID")
            .arg(kColumns, condition));
    StatementReset reset(stmt);
    // The key is bound only when the condition uses ?1; loansOut and pastLoans pass none.
    if (condition.contains(QLatin1String("?1")))
        sqlite3_bind_int64(stmt, 1, key);
    QVector<Loan> loans;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        loans << loanOfRow(stmt);
    // The loop stops on any result other than a row, and any result other than SQLITE_DONE is a
    // failure.
    if (rc != SQLITE_DONE)
        m_connection.fail();
    return loans;
}

std::optional<Loan> LoanStore::loanOut(qint32 discId) {
    const QVector<Loan> loans = read(QStringLiteral("Loans.lngID = ?1 AND datReturned = ''"), discId);
    // With the ordering in read(), if more than one loan were out, the earliest lent would be
    // returned.
    return loans.isEmpty() ? std::nullopt : std::optional<Loan>(loans.first());
}

std::optional<Loan> LoanStore::loan(qint64 loanId) {
    const QVector<Loan> loans = read(QStringLiteral("Loans.lngLoanID = ?1"), loanId);
    return loans.isEmpty() ? std::nullopt : std::optional<Loan>(loans.first());
}

QVector<Loan> LoanStore::loansOut() {
    return read(QStringLiteral("datReturned = ''"));
}

QVector<Loan> LoanStore::pastLoans() {
    return read(QStringLiteral("datReturned <> ''"));
}

QStringList LoanStore::borrowers() {
    sqlite3_stmt* stmt = m_connection.cachedStatement(QStringLiteral(
        "SELECT strBorrower FROM Loans GROUP BY strBorrower ORDER BY max(lngLoanID) DESC"));
    StatementReset reset(stmt);
    QStringList names;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names << Connection::columnValue(stmt, 0).toString();
    return names;
}

QHash<qint32, QString> LoanStore::borrowerOfEach() {
    QHash<qint32, QString> borrowers;
    // insert replaces an earlier entry for the same DVD, so if a DVD had two loans out, the later
    // one in date order would win.
    for (const Loan& loan : loansOut())
        borrowers.insert(loan.discId, loan.borrower);
    return borrowers;
}

Loan LoanStore::lend(Loan loan) {
    Transaction writing(m_connection);
    // One row of three counts checks that the DVD exists exactly once, has no loan out, and that
    // the loan id is unused.
    sqlite3_stmt* present = m_connection.cachedStatement(
        QStringLiteral("SELECT (SELECT count(*) FROM Discs WHERE lngID = ?1), "
                       "(SELECT count(*) FROM Loans WHERE lngID = ?1 AND datReturned = ''), "
                       "(SELECT count(*) FROM Loans WHERE lngLoanID = ?2)"));
    {
        StatementReset reset(present);
        sqlite3_bind_int(present, 1, loan.discId);
        sqlite3_bind_int64(present, 2, loan.id);
        if (sqlite3_step(present) != SQLITE_ROW)
            m_connection.fail();
        // A DVD already lent gives a second count of 1, and the loan is refused before any insert.
        if (sqlite3_column_int(present, 0) != 1 || sqlite3_column_int(present, 1) != 0 ||
            sqlite3_column_int(present, 2) != 0)
            refuseChanged();
    }
    sqlite3_stmt* insert = m_connection.cachedStatement(QStringLiteral(
        "INSERT INTO Loans (lngLoanID, lngID, strBorrower, datLent, datDue, datReturned, memNote) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
    StatementReset reset(insert);
    // An id of 0 or less is bound as NULL, leaving the id to the file. The id read back below is
    // returned either way.
    Connection::bind(insert, 1, loan.id > 0 ? QVariant(loan.id) : QVariant());
    Connection::bind(insert, 2, loan.discId);
    Connection::bind(insert, 3, loan.borrower);
    Connection::bind(insert, 4, storedDate(loan.lent));
    Connection::bind(insert, 5, storedDate(loan.due));
    Connection::bind(insert, 6, storedDate(loan.returned));
    Connection::bind(insert, 7, loan.note);
    if (sqlite3_step(insert) != SQLITE_DONE)
        m_connection.fail();
    // The id is read on this connection right after the insert, before commit.
    loan.id = sqlite3_last_insert_rowid(m_connection.handle());
    writing.commit();
    return loan;
}

void LoanStore::refuseUnlessStored(const Loan& loan) {
    const std::optional<Loan> stored = this->loan(loan.id);
    // The loan is refused when it is no longer in the file or differs in any stored field, such as
    // its due date. The DVD's title is not compared.
    if (!stored || !stored->sameAs(loan))
        refuseChanged();
}

void LoanStore::unlend(const Loan& loan) {
    Transaction writing(m_connection);
    // The check runs inside the transaction, so the loan checked is the one deleted.
    refuseUnlessStored(loan);
    sqlite3_stmt* stmt =
        m_connection.cachedStatement(QStringLiteral("DELETE FROM Loans WHERE lngLoanID = ?1"));
    StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, loan.id);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        m_connection.fail();
    writing.commit();
}

namespace {
void setReturned(Connection& connection, qint64 loanId, const QDate& returned) {
    sqlite3_stmt* stmt = connection.cachedStatement(
        QStringLiteral("UPDATE Loans SET datReturned = ?2 WHERE lngLoanID = ?1"));
    StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, loanId);
    Connection::bind(stmt, 2, storedDate(returned));
    if (sqlite3_step(stmt) != SQLITE_DONE)
        connection.fail();
}
} // namespace

Loan LoanStore::markReturned(const Loan& loan, const QDate& returned) {
    Transaction writing(m_connection);
    refuseUnlessStored(loan);
    // A loan already returned is refused, and so is an invalid date, which would be stored as ''
    // and leave the loan out.
    if (!loan.isOut() || !returned.isValid())
        refuseChanged();
    setReturned(m_connection, loan.id, returned);
    writing.commit();
    // The copy keeps the caller's title, which the file does not change.
    Loan back = loan;
    back.returned = returned;
    return back;
}

Loan LoanStore::markOut(const Loan& loan) {
    Transaction writing(m_connection);
    refuseUnlessStored(loan);
    // The loan is also refused when its DVD has another loan out, which keeps to one open loan per
    // DVD, as lend does.
    if (loan.isOut() || this->loanOut(loan.discId))
        refuseChanged();
    // A null date is stored as '', which marks the loan out again.
    setReturned(m_connection, loan.id, QDate());
    writing.commit();
    Loan out = loan;
    out.returned = QDate();
    return out;
}
