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

    int fieldCount() const { return int(m_names.size()); }
    QString fieldName(int position) const { return m_names.at(position); }
    const QVector<QString>& fieldNames() const { return m_names; }
    int fieldType(int position) const { return m_types.at(position); }
    const QVector<int>& fieldTypes() const { return m_types; }

    bool isEmpty() const { return m_ids.isEmpty(); }
    int rowCount() const { return int(m_ids.size()); }
    // Moves to the next row; false after the last one. A failure of the
    // reading is thrown here, as the database's own failures are.
    bool next();
    const DiscRow& row() const { return m_batch[m_inBatch]; }
    const FieldValue& field(int position) const { return row()[size_t(position)]; }
    bool isNull(int position) const { return field(position).isNull; }

private:
    void readColumns(Connection& connection);
    void readTitleOrder(Connection& connection);
    void readRows(const QString& path, const QString& select);
    void readRowsFrom(Connection& connection, const QString& select);
    void stopReading();

    QVector<QString> m_names;
    QVector<int> m_types;
    QVector<int> m_readerPositions; // -1 for a picture column
    QVector<qint64> m_ids;
    QString m_path;
    QString m_select;
    DiscRowQueue m_queue;
    std::thread m_reader;
    DiscRowQueue::Batch m_batch;
    size_t m_inBatch = 0;
    bool m_started = false;
};
