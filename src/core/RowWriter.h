#pragma once

#include <QVariant>

class Connection;
struct sqlite3_stmt;

// One prepared write statement (an INSERT, say) run again and again with
// new values.
class RowWriter {
public:
    RowWriter(Connection& connection, const QString& sql);
    ~RowWriter();
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    // From 1. With copy false the value must outlive the next run().
    void bind(int position, const QVariant& value, bool copy = true);
    // Runs the statement with the values bound; false when the file refused
    // it, the connection's lastError() then saying why (see Connection::fail).
    bool run();
    // The rowid of the row the last run inserted.
    qint64 insertedId() const;

private:
    Connection& m_connection;
    sqlite3_stmt* m_stmt = nullptr;
};
