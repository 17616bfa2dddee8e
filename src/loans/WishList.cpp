/*
 * Keeps the set of DVD ids in the Wishes table: a DVD listed there is wanted, and any other is
 * owned. isWanted counts matching rows; wantedDiscs joins to Discs, so ids of DVDs no longer in
 * the file are left out. setWanted checks the caller's view and writes inside one transaction.
 * ownedDiscsCondition gives an SQL fragment for other queries to filter on.
 */
#include "WishList.h"

#include "Connection.h"
#include "DbError.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <sqlite3.h>

QString ownedDiscsCondition() {
    // Any id present in Wishes, even one whose DVD is gone, is excluded by this subquery.
    return QStringLiteral("Discs.lngID NOT IN (SELECT lngID FROM Wishes)");
}

bool WishList::isWanted(qint32 discId) {
    sqlite3_stmt* stmt = m_connection.cachedStatement(
        QStringLiteral("SELECT count(*) FROM Wishes WHERE lngID = ?1"));
    StatementReset reset(stmt);
    sqlite3_bind_int(stmt, 1, discId);
    if (sqlite3_step(stmt) != SQLITE_ROW)
        m_connection.fail();
    // A count above 0 means wanted, so duplicate rows still read as a single wish.
    return sqlite3_column_int(stmt, 0) > 0;
}

QSet<qint32> WishList::wantedDiscs() {
    sqlite3_stmt* stmt = m_connection.cachedStatement(
        QStringLiteral("SELECT Wishes.lngID FROM Wishes JOIN Discs ON Discs.lngID = Wishes.lngID"));
    StatementReset reset(stmt);
    QSet<qint32> ids;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        ids.insert(sqlite3_column_int(stmt, 0));
    return ids;
}

void WishList::setWanted(qint32 discId, bool before, bool wanted) {
    Transaction writing(m_connection);
    // The check comes before the no-change test, so even a call with before equal to wanted is
    // refused when the file differs. For example, before and wanted both false while the file
    // lists the DVD is refused.
    if (isWanted(discId) != before)
        throw WriteRefused(WriteRefusal::Changed,
                           QCoreApplication::translate(
                               "WishList", "Another program has changed this DVD's place on the "
                                           "wish list since it was read."));
    // The method returns without commit, so no write is made.
    if (before == wanted)
        return;
    sqlite3_stmt* stmt = m_connection.cachedStatement(
        wanted ? QStringLiteral("INSERT INTO Wishes (lngID) VALUES (?1)")
               : QStringLiteral("DELETE FROM Wishes WHERE lngID = ?1"));
    StatementReset reset(stmt);
    sqlite3_bind_int(stmt, 1, discId);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        m_connection.fail();
    writing.commit();
}
