#include "CollectionLock.h"

#include <QFile>
#include <sqlite3.h>

namespace {
constexpr int kBusyTimeoutMs = 3000;
}

CollectionLock::CollectionLock(const QString& path) {
    int rc =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
        sqlite3_extended_result_codes(m_db, 1);
        // The deliberate lock: held on a connection of its own for as long as
        // the object lives, and never committed, so no Transaction.
        rc = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        m_state = State::Locked;
        return;
    }
    const int primary = rc & 0xff;
    m_state =
        primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? State::NotADatabase : State::Failed;
    m_error = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
}

CollectionLock::~CollectionLock() {
    if (m_state == State::Locked)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(m_db);
}
