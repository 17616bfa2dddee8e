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
    RowReader(Connection& connection, const QString& sql);
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    int fieldCount() const;
    QString fieldName(int position) const;
    int fieldType(int position) const;

    void bind(int position, const QVariant& value); // from 1
    // Steps to the next row; false after the last one. Binding again after
    // the end starts the statement over.
    bool next();
    void restart();

    bool isNull(int position) const;
    qlonglong integerValue(int position) const;
    double doubleValue(int position) const;
    QString textValue(int position) const;
    // The stored UTF-8 bytes, ended by a zero byte; valid until the next step.
    QByteArrayView utf8Value(int position) const;
    QVariant value(int position) const;

private:
    Connection& m_connection;
    sqlite3_stmt* m_stmt = nullptr;
};
