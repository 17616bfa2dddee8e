#include "RowReader.h"

#include "Connection.h"
#include "FieldTypes.h"

#include <sqlite3.h>

RowReader::RowReader(Connection& connection, const QString& strSql)
    : m_connection(connection), m_stmt(connection.prepare(strSql)) {}

RowReader::~RowReader() {
    sqlite3_finalize(m_stmt);
}

int RowReader::fieldCount() const {
    return sqlite3_column_count(m_stmt);
}

QString RowReader::fieldName(int intPosition) const {
    return QString::fromUtf8(sqlite3_column_name(m_stmt, intPosition));
}

int RowReader::fieldType(int intPosition) const {
    return fieldTypeFromDeclaration(
        QString::fromUtf8(sqlite3_column_decltype(m_stmt, intPosition)));
}

void RowReader::bind(int intPosition, const QVariant& value) {
    restart();
    Connection::bind(m_stmt, intPosition, value);
}

bool RowReader::next() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        m_connection.fail();
    // Ending the read here releases the file's read lock.
    sqlite3_reset(m_stmt);
    return false;
}

void RowReader::restart() {
    sqlite3_reset(m_stmt);
}

bool RowReader::isNull(int intPosition) const {
    return sqlite3_column_type(m_stmt, intPosition) == SQLITE_NULL;
}

qlonglong RowReader::integerValue(int intPosition) const {
    return sqlite3_column_int64(m_stmt, intPosition);
}

double RowReader::doubleValue(int intPosition) const {
    return sqlite3_column_double(m_stmt, intPosition);
}

QString RowReader::textValue(int intPosition) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, intPosition));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, intPosition));
}

QByteArrayView RowReader::utf8Value(int intPosition) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, intPosition));
    return QByteArrayView(text, sqlite3_column_bytes(m_stmt, intPosition));
}

QVariant RowReader::value(int intPosition) const {
    return Connection::columnValue(m_stmt, intPosition);
}
