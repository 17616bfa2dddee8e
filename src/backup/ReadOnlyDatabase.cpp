/*
 * Opens a database read-only with a 3 s busy timeout and runs one statement at a time, collecting
 * its first column as text. When a step fails, it keeps SQLite's error code and message.
 * checkDatabase uses it for SQLite's quick or full integrity check.
 */
#include "ReadOnlyDatabase.h"

#include <QFile>
#include <sqlite3.h>

namespace {
constexpr int kBusyTimeoutMs = 3000;
constexpr int kDetailLines = 10;
} // namespace

ReadOnlyDatabase::ReadOnlyDatabase(const QString& path) {
    const int rc =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    // On failure the handle is closed and set to null, so every later firstColumn returns nothing
    // and the open's error is kept.
    if (rc != SQLITE_OK) {
        m_errorCode = rc;
        m_error = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return;
    }
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
}

ReadOnlyDatabase::~ReadOnlyDatabase() {
    sqlite3_close_v2(m_db);
}

std::optional<QStringList> ReadOnlyDatabase::firstColumn(const char* sql) {
    if (!m_db)
        return std::nullopt;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
    QStringList values;
    // A statement that fails to prepare skips the loop; only SQLITE_DONE at the end counts as
    // success.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            values.append(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
    }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_DONE)
        return values;
    m_errorCode = sqlite3_errcode(m_db);
    m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    return std::nullopt;
}

CheckOutcome checkDatabase(const QString& path, CheckDepth depth) {
    CheckOutcome outcome;
    ReadOnlyDatabase db(path);
    const auto rows = db.firstColumn(depth == CheckDepth::Quick ? "PRAGMA quick_check"
                                                                : "PRAGMA integrity_check");
    if (!rows) {
        const int primary = db.errorCode() & 0xff;
        // A corrupt file or one that is not a database means the check ran and found the file bad.
        // Any other failure, such as a file that cannot be opened, means the check did not run.
        outcome.ran = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
        outcome.details = db.errorString();
        return outcome;
    }
    outcome.ran = true;
    // The check passes only when it returns the single row "ok".
    outcome.passed = *rows == QStringList{QStringLiteral("ok")};
    outcome.details = rows->mid(0, kDetailLines).join(u'\n');
    return outcome;
}
