#pragma once

#include <QDate>
#include <QString>

// One loan of a DVD: to whom, since when, until when it is due (none when
// the date is null) and when it came back (null while it is out).
struct Loan {
    qint64 id = 0;
    qint32 discId = 0;
    QString borrower;
    QDate lent, due, returned;
    QString note;
    QString title; // the DVD's, as read with the loan

    bool isOut() const { return returned.isNull(); }
    bool isOverdue(const QDate& today) const { return isOut() && due.isValid() && due < today; }
    // Days from lending to its return, or to today while it is out.
    qint64 daysOut(const QDate& today) const { return lent.daysTo(isOut() ? today : returned); }
    // The same loan as stored: the DVD's title is not part of it.
    bool sameAs(const Loan& other) const {
        return id == other.id && discId == other.discId && borrower == other.borrower &&
               lent == other.lent && due == other.due && returned == other.returned &&
               note == other.note;
    }
};
