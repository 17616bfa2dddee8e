/*
 * Reads everything the find searches from a collection's SQLite file on a read-only connection of
 * its own: first the five lookup lists, then every DVD row in id order. readEntry appends a row's
 * five folded texts to one shared buffer and records where each ends, along with its categories,
 * years and loan facts. Rows are read in slices of 2000 ids so the read lock is let go between
 * slices. Both buffers are reserved once the first full slice shows how large a row is. Any
 * failure leaves an empty, unread result.
 */
#include "CollectionTexts.h"

#include "DateValue.h"
#include "FoldedText.h"

#include <sqlite3.h>

namespace {
const QByteArray& findColumns() {
    // Built once. kFindColumns points into this static string, so the pointer stays valid for as
    // long as the program runs.
    static const QByteArray sql =
        QByteArray("SELECT lngID,strTitle,strDirector,strStudio,strLocationPurchased,memSummary,"
                   "lngGenre,lngRegion,lngRating,lngCurrentLocation,datMovieYear,lngCaseType,"
                   "bytUserReview,datDatePurchased,") +
        kLoanFindColumns + " FROM Discs";
    return sql;
}
// The loan columns start right after the fourteen columns 0 to 13 listed above.
constexpr int kLoanFactsColumn = 14;
} // namespace

const char* const kFindColumns = findColumns().constData();

namespace {
// Written after each of the five texts, the last one included.
constexpr char kSeparator = '\x1f';
constexpr int kSliceRows = 2000;

std::string foldedColumn(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // A NULL column gives an empty string.
    return text ? foldedUtf8(text, sqlite3_column_bytes(stmt, column)) : std::string();
}

bool readLookups(sqlite3* db, CollectionTexts& texts) {
    const struct {
        QHash<qint32, std::string>* names;
        const char* sql;
    } lists[] = {
        {&texts.genres, "SELECT lngGenre,strGenre FROM Genres"},
        {&texts.regions, "SELECT lngRegion,strRegion FROM Regions"},
        {&texts.ratings, "SELECT lngRating,strRating FROM Ratings"},
        {&texts.locations, "SELECT lngCurrentLocation,strCurrentLocation FROM `Current Locations`"},
        {&texts.caseTypes, "SELECT lngCaseType,strCaseType FROM `Case Types`"},
    };
    for (const auto& list : lists) {
        sqlite3_stmt* stmt = nullptr;
        // A lookup table that cannot be queried fails the whole read. Within a list, a repeated id
        // is replaced by the later row.
        if (sqlite3_prepare_v2(db, list.sql, -1, &stmt, nullptr) != SQLITE_OK)
            return false;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            list.names->insert(qint32(sqlite3_column_int64(stmt, 0)), foldedColumn(stmt, 1));
        sqlite3_finalize(stmt);
    }
    return true;
}

// Room for every row, guessed from the first slice, so that the buffers
// grow once rather than doubling (and being copied) on the way.
void reserveFor(sqlite3* db, CollectionTexts& texts) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM Discs", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        // Only called after the first full slice, so read is 2000 and the division is safe. The
        // text reserve scales bytes per row by the row count plus a sixteenth. For example, 300000
        // bytes over 2000 rows with 64000 rows counted reserves 150 × 68000 = 10200000 bytes.
        const size_t rows = size_t(sqlite3_column_int64(stmt, 0));
        const size_t read = texts.entries.size();
        texts.entries.reserve(rows + rows / 64);
        texts.text.reserve(texts.text.size() / read * (rows + rows / 16));
    }
    sqlite3_finalize(stmt);
}

// The rows after lastID, a slice at a time; the read lock is let go between slices.
bool readEntries(sqlite3* db, CollectionTexts& texts) {
    std::vector<FindEntry>& entries = texts.entries;
    const QByteArray sql = QByteArray(kFindColumns) + " WHERE lngID>? ORDER BY lngID LIMIT " +
                           QByteArray::number(kSliceRows);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    // Below any id, so the first slice starts at the smallest id.
    qint64 last = INT64_MIN;
    int rc = SQLITE_ROW;
    // Keeps going while the last slice came back full. With 4500 rows the slices hold 2000, 2000
    // and 500. With 4000 rows a final empty slice ends the loop.
    for (int n = kSliceRows; n == kSliceRows && rc != SQLITE_ERROR;) {
        sqlite3_bind_int64(stmt, 1, last);
        for (n = 0; (rc = sqlite3_step(stmt)) == SQLITE_ROW; ++n) {
            entries.push_back(readEntry(stmt, texts.text));
            // The next bind continues after this id. Ordering by lngID with > means no row is read
            // twice or skipped between slices.
            last = entries.back().id;
        }
        // Any step result other than DONE counts as an error and stops the loop, including a
        // database still locked after the busy timeout.
        rc = rc == SQLITE_DONE ? rc : SQLITE_ERROR;
        // Resetting ends the statement, which lets go of the read lock before the next slice.
        sqlite3_reset(stmt);
        // entries reaches exactly 2000 only after the first slice, so the reservation happens at
        // most once.
        if (entries.size() == size_t(kSliceRows))
            reserveFor(db, texts);
    }
    sqlite3_finalize(stmt);
    return rc != SQLITE_ERROR;
}
} // namespace

// The columns the statistics count by: case type, review, year of purchase.
void readCountedColumns(sqlite3_stmt* stmt, FindEntry& entry) {
    entry.caseType = qint32(sqlite3_column_int64(stmt, 11));
    entry.review = int(sqlite3_column_int64(stmt, 12));
    const double bought = sqlite3_column_double(stmt, 13);
    // A zero date value means not set, so yearOfDateValue is only called for a non-zero one.
    entry.bought = bought == 0 ? 0 : yearOfDateValue(bought);
}

FindEntry readEntry(sqlite3_stmt* stmt, std::string& text) {
    FindEntry entry;
    entry.id = qint32(sqlite3_column_int64(stmt, 0));
    // Offsets into the buffer are kept as 32-bit values.
    entry.begin = uint32_t(text.size());
    for (int i = 0; i < 5; ++i) {
        text += foldedColumn(stmt, 1 + i);
        // ends[i] marks the end of the text, just before the separator that follows it.
        entry.ends[i] = uint32_t(text.size());
        text += kSeparator;
    }
    entry.genre = qint32(sqlite3_column_int64(stmt, 6));
    entry.region = qint32(sqlite3_column_int64(stmt, 7));
    entry.rating = qint32(sqlite3_column_int64(stmt, 8));
    entry.currentLocation = qint32(sqlite3_column_int64(stmt, 9));
    const double date = sqlite3_column_double(stmt, 10);
    entry.year = date == 0 ? 0 : yearOfDateValue(date);
    readCountedColumns(stmt, entry);
    entry.loans = readLoanFindFacts(stmt, kLoanFactsColumn);
    return entry;
}

CollectionTexts readCollectionTexts(const QString& path) {
    CollectionTexts texts;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        // A step waits up to five seconds on a locked database before it gives up.
        sqlite3_busy_timeout(db, 5000);
        texts.read = readLookups(db, texts) && readEntries(db, texts);
    }
    // Called even when opening failed, because sqlite3_open_v2 can still allocate a handle. A null
    // handle is ignored.
    sqlite3_close(db);
    if (!texts.read)
        texts = CollectionTexts();
    return texts;
}
