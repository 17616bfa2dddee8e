/*
 * Wraps one prepared SQLite statement, which run() steps once and resets with its bindings kept,
 * so it can run again with new values.
 */
#include "RowWriter.h"

#include "Connection.h"

#include <sqlite3.h>

RowWriter::RowWriter(Connection& connection, const QString& sql)
    : m_connection(connection), m_stmt(connection.prepare(sql)) {}

RowWriter::~RowWriter() {
    sqlite3_finalize(m_stmt);
}

void RowWriter::bind(int position, const QVariant& value, bool copy) {
    Connection::bind(m_stmt, position, value, copy);
}

bool RowWriter::run() {
    const int rc = sqlite3_step(m_stmt);
    sqlite3_reset(m_stmt);
    // Only completion counts as success; a step that yields a row also returns false.
    return rc == SQLITE_DONE;
}

qint64 RowWriter::insertedId() const {
    return sqlite3_last_insert_rowid(m_connection.handle());
}
