#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>

class Connection;
struct sqlite3_stmt;

// Reads the rows of one statement front to back, one at a time, without
// keeping them: for readers that pass every row on and need none of them
// again. The fields carry the same type codes as a recordset's.
class RowReader {
public:
    RowReader(Connection& connection, const QString& strSql);
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    int fieldCount() const;
    QString fieldName(int intPosition) const;
    int fieldType(int intPosition) const;

    void bind(int intPosition, const QVariant& value); // from 1
    // Steps to the next row; false after the last one. Binding again after
    // the end starts the statement over.
    bool next();
    void restart();

    bool isNull(int intPosition) const;
    qlonglong integerValue(int intPosition) const;
    double doubleValue(int intPosition) const;
    QString textValue(int intPosition) const;
    // The stored UTF-8 bytes, ended by a zero byte; valid until the next step.
    QByteArrayView utf8Value(int intPosition) const;
    QVariant value(int intPosition) const;

private:
    Connection& m_connection;
    sqlite3_stmt* m_stmt = nullptr;
};
