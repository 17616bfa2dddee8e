#include "DetailsIndex.h"

#include "Connection.h"

#include <sqlite3.h>

const char* const kDetailsIndexSql =
    "CREATE INDEX IF NOT EXISTS idxDiscsDetails ON Discs (lngID, strTitle, datMovieYear, "
    "lngGenre, strDirector, intRunningTime, lngRating, lngRegion, bytUserReview, curCost, "
    "datDatePurchased, lngCurrentLocation)";

namespace {
bool hasDetailsIndex(Connection& connection) {
    sqlite3_stmt* stmt = connection.prepare(QStringLiteral(
        "SELECT count(*) FROM sqlite_master WHERE type='index' AND name='idxDiscsDetails'"));
    const bool found = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) > 0;
    sqlite3_finalize(stmt);
    return found;
}
} // namespace

void addDetailsIndex(Connection& connection) {
    if (hasDetailsIndex(connection))
        return;
    // Without waiting for another program's lock: the index can come at a
    // later start, while the program must start now.
    sqlite3* db = connection.handle();
    sqlite3_busy_timeout(db, 0);
    sqlite3_exec(db, kDetailsIndexSql, nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db, Connection::kBusyTimeoutMs);
}
