#pragma once

#include "RowReader.h"

#include <QString>
#include <QVector>
#include <memory>

class Connection;

// Every DVD row with every column of the table, in the order the collection
// tree lists titles, read one row at a time. The picture columns are named
// but never read: their values come back as Null.
class DiscsInTitleOrder {
public:
    explicit DiscsInTitleOrder(Connection& connection);
    ~DiscsInTitleOrder();
    DiscsInTitleOrder(const DiscsInTitleOrder&) = delete;
    DiscsInTitleOrder& operator=(const DiscsInTitleOrder&) = delete;

    int fieldCount() const { return int(m_strNames.size()); }
    QString fieldName(int intPosition) const { return m_strNames.at(intPosition); }
    int fieldType(int intPosition) const { return m_intTypes.at(intPosition); }

    bool isEmpty() const { return m_lngIDs.isEmpty(); }
    int rowCount() const { return int(m_lngIDs.size()); }
    // Reads the next row; false after the last one.
    bool next();

    // Null for a picture column.
    bool isNull(int intPosition) const;
    const RowReader& row() const { return *m_row; }
    // The reader's position of a field, -1 for a picture column.
    int readerPosition(int intPosition) const { return m_intReaderPositions.at(intPosition); }

private:
    void readColumns(Connection& connection);
    void readTitleOrder(Connection& connection);
    void endReading();

    QVector<QString> m_strNames;
    QVector<int> m_intTypes;
    QVector<int> m_intReaderPositions;
    QVector<qint64> m_lngIDs;
    int m_intNext = 0;
    std::unique_ptr<RowReader> m_row;
    Connection& m_connection;
    bool m_blnReading = false;
};
