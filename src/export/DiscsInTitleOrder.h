#pragma once

#include "DiscRowQueue.h"

#include <QString>
#include <QVector>
#include <thread>

class Connection;

// Every DVD row with every column of the table, in the order the collection
// tree lists titles, one row at a time. The picture columns are named but
// never read: their values come back as Null. The rows are read ahead on a
// connection and a thread of their own while the caller works on the rows
// before them.
class DiscsInTitleOrder {
public:
    explicit DiscsInTitleOrder(Connection& connection);
    ~DiscsInTitleOrder();
    DiscsInTitleOrder(const DiscsInTitleOrder&) = delete;
    DiscsInTitleOrder& operator=(const DiscsInTitleOrder&) = delete;

    int fieldCount() const { return int(m_strNames.size()); }
    QString fieldName(int intPosition) const { return m_strNames.at(intPosition); }
    const QVector<QString>& fieldNames() const { return m_strNames; }
    int fieldType(int intPosition) const { return m_intTypes.at(intPosition); }
    const QVector<int>& fieldTypes() const { return m_intTypes; }

    bool isEmpty() const { return m_lngIDs.isEmpty(); }
    int rowCount() const { return int(m_lngIDs.size()); }
    // Moves to the next row; false after the last one. A failure of the
    // reading is thrown here, as the database's own failures are.
    bool next();
    const DiscRow& row() const { return m_batch[m_intInBatch]; }
    const FieldValue& field(int intPosition) const { return row()[size_t(intPosition)]; }
    bool isNull(int intPosition) const { return field(intPosition).blnNull; }

private:
    void readColumns(Connection& connection);
    void readTitleOrder(Connection& connection);
    void readRows(const QString& strPath, const QString& strSelect);
    void readRowsFrom(Connection& connection, const QString& strSelect);
    void stopReading();

    QVector<QString> m_strNames;
    QVector<int> m_intTypes;
    QVector<int> m_intReaderPositions; // -1 for a picture column
    QVector<qint64> m_lngIDs;
    QString m_strPath;
    QString m_strSelect;
    DiscRowQueue m_queue;
    std::thread m_reader;
    DiscRowQueue::Batch m_batch;
    size_t m_intInBatch = 0;
    bool m_blnStarted = false;
};
