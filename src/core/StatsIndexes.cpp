/*
 * Adds the five statistics indexes to a file that lacks any of them, in one transaction and
 * without waiting for a lock held elsewhere.
 */
#include "StatsIndexes.h"

#include "Connection.h"

#include <sqlite3.h>

const char* const kStatsIndexesSql =
    "CREATE INDEX IF NOT EXISTS idxDiscsCaseType ON Discs (lngCaseType);"
    "CREATE INDEX IF NOT EXISTS idxDiscsCurrentLocation ON Discs (lngCurrentLocation);"
    "CREATE INDEX IF NOT EXISTS idxDiscsReview ON Discs (bytUserReview, intRunningTime, curCost);"
    "CREATE INDEX IF NOT EXISTS idxDiscsMovieYear ON Discs (datMovieYear);"
    "CREATE INDEX IF NOT EXISTS idxDiscsPurchased ON Discs (datDatePurchased, curCost);";

bool hasStatsIndexes(Connection& connection) {
    sqlite3_stmt* stmt = connection.prepare(QStringLiteral(
        "SELECT count(*) FROM sqlite_master WHERE type='index' AND name IN ('idxDiscsCaseType',"
        "'idxDiscsCurrentLocation','idxDiscsReview','idxDiscsMovieYear','idxDiscsPurchased')"));
    // Only all five count as present; with some missing the whole script runs again and IF NOT
    // EXISTS skips those already there.
    const bool found = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 5;
    sqlite3_finalize(stmt);
    return found;
}

void addStatsIndexes(Connection& connection) {
    if (hasStatsIndexes(connection))
        return;
    // Without waiting for another program's lock, in one transaction: the
    // indexes can come at a later opening, while the figures are wanted now.
    sqlite3* db = connection.handle();
    // A zero timeout makes a locked file fail at once; the usual timeout comes back below whether
    // the script worked or not.
    sqlite3_busy_timeout(db, 0);
    const QByteArray script =
        QByteArray("BEGIN;") + kStatsIndexesSql + QByteArray("COMMIT;");
    // On any failure the ROLLBACK closes the BEGIN left open by the script; its own result is
    // ignored, as the indexes are optional.
    if (sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db, Connection::kBusyTimeoutMs);
}
