/*
 * Wraps one SQLite statement prepared by the connection and finalized in the destructor. next()
 * steps it, and the getters read columns of the current row, which are meaningful only after
 * next() has returned true.
 */
#include "RowReader.h"

#include "Connection.h"
#include "FieldTypes.h"

#include <sqlite3.h>

RowReader::RowReader(Connection& connection, const QString& sql)
    : m_connection(connection), m_stmt(connection.prepare(sql)) {}

RowReader::~RowReader() {
    sqlite3_finalize(m_stmt);
}

int RowReader::fieldCount() const {
    return sqlite3_column_count(m_stmt);
}

QString RowReader::fieldName(int position) const {
    return QString::fromUtf8(sqlite3_column_name(m_stmt, position));
}

int RowReader::fieldType(int position) const {
    // A column that is an expression has no declared type, so fieldTypeFromDeclaration gets an
    // empty text for it.
    return fieldTypeFromDeclaration(QString::fromUtf8(sqlite3_column_decltype(m_stmt, position)));
}

void RowReader::bind(int position, const QVariant& value) {
    // SQLite refuses to bind a statement that is mid-run, so it is reset first; bindings already
    // set are kept.
    restart();
    Connection::bind(m_stmt, position, value);
}

bool RowReader::next() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    // A failed step goes to the connection's fail(); if that returns, the reader ends as it does
    // after the last row.
    if (rc != SQLITE_DONE)
        m_connection.fail();
    // Ending the read here releases the file's read lock.
    sqlite3_reset(m_stmt);
    return false;
}

void RowReader::restart() {
    sqlite3_reset(m_stmt);
}

bool RowReader::isNull(int position) const {
    return sqlite3_column_type(m_stmt, position) == SQLITE_NULL;
}

qlonglong RowReader::integerValue(int position) const {
    return sqlite3_column_int64(m_stmt, position);
}

double RowReader::doubleValue(int position) const {
    return sqlite3_column_double(m_stmt, position);
}

QString RowReader::textValue(int position) const {
    // The text is fetched before its byte count, so that the count is the length of the UTF-8
    // form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, position));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, position));
}

QByteArrayView RowReader::utf8Value(int position) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, position));
    return QByteArrayView(text, sqlite3_column_bytes(m_stmt, position));
}

QVariant RowReader::value(int position) const {
    return Connection::columnValue(m_stmt, position);
}
