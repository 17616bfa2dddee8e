#pragma once

#include "Loan.h"

#include <QHash>
#include <QStringList>
#include <QVector>
#include <optional>

class Connection;

// The loans of the collection file. Only loans of DVDs the file still holds
// are listed. Every write is checked in its own transaction against what the
// caller read; when another program changed it since, nothing is written and
// it is refused (WriteRefused, WriteRefusal::Changed).
class LoanStore {
public:
    explicit LoanStore(Connection& connection) : m_connection(connection) {}

    // The DVD's loan that is not returned yet.
    std::optional<Loan> loanOut(qint32 discId);
    std::optional<Loan> loan(qint64 loanId);
    // The loans out, and the loans returned, oldest first.
    QVector<Loan> loansOut();
    QVector<Loan> pastLoans();
    // Every borrower's name once, in the order of their last loan, newest first.
    QStringList borrowers();
    // The borrower of each DVD that is out.
    QHash<qint32, QString> borrowerOfEach();

    // Lends the DVD (the loan's id is given by the file, or kept when set);
    // refused when the DVD is gone or out already. The loan as stored.
    Loan lend(Loan loan);
    // Takes back a loan as lent: refused unless the file holds it unchanged.
    void unlend(const Loan& loan);
    // Records the return of the loan as read; refused unless the file holds
    // it unchanged and out. The loan as stored.
    Loan markReturned(const Loan& loan, const QDate& returned);
    // Puts a returned loan back out; refused unless the file holds it unchanged.
    Loan markOut(const Loan& loan);

private:
    QVector<Loan> read(const QString& condition, qint64 key = 0);
    void refuseUnlessStored(const Loan& loan);

    Connection& m_connection;
};

// The texts of a loan's dates in the file: ISO, empty for none.
QString storedDate(const QDate& date);
QDate dateOfStored(const QString& text);
