#include "Transaction.h"

#include "Connection.h"

#include <QString>
#include <sqlite3.h>

Transaction::Transaction(Connection& connection, Kind kind)
    : m_connection(connection), m_own(sqlite3_get_autocommit(connection.handle()) != 0) {
    // A write takes the file's write lock at once, so that what it checks
    // stays true until it commits.
    if (m_own)
        connection.execute(kind == Kind::Write ? QStringLiteral("BEGIN IMMEDIATE")
                                               : QStringLiteral("BEGIN"));
}

Transaction::~Transaction() {
    if (m_own)
        sqlite3_exec(m_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    const bool own = m_own;
    if (own)
        m_connection.execute(QStringLiteral("COMMIT"));
    m_own = false;
    if (own)
        m_connection.tellCommitted();
}
