#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class Connection;

// Copies of DVD rows that undo and redo put back: pictures of deleted DVDs and
// loaded-over covers live here, on disk, rather than in memory. The store is
// a private temporary database attached to the collection's connection: it
// goes with the connection (SQLite removes its file when the connection
// closes, and a killed program leaves nothing), and never touches the
// collection file itself. Copies are kept under a key of their own.
class UndoStore {
public:
    explicit UndoStore(Connection& connection) : m_connection(connection) {}

    // Copies every column of the rows with ids first..last.
    qint64 keepRows(qint32 first, qint32 last);
    // Copies one column of one row.
    qint64 keepColumn(qint32 id, const QString& column);

    // The rows that hold exactly the kept copy, column by column.
    qint64 rowsEqualToCopy(qint64 key);
    // The column's value as stored (Null for no row).
    QVariant value(qint32 id, const QString& column);
    // The highest id of the collection, 0 for none.
    qint32 newestId();
    // The rows with ids first..last in the collection.
    qint64 rowsPresent(qint32 first, qint32 last);
    void insertCopy(qint64 key);
    void deleteRows(qint32 first, qint32 last);
    // Sets the row's column to the copy under toKey when it still holds the
    // copy under expectedKey, as one statement; false when it did not.
    bool replaceColumn(qint32 id, const QString& column, qint64 expectedKey, qint64 toKey);

    // Sets the row's column to the value `to` when it still holds `expected`,
    // as one statement; false when it did not.
    bool replaceValue(qint32 id, const QString& column, const QVariant& expected,
                      const QVariant& to);

    // The collection's table gained columns since the store was made
    // (the disc identity's): its copies gain them too.
    void followAddedColumns();

    Connection& connection() { return m_connection; }
    // Makes the store ready before a transaction holds the file: attaching
    // it is not allowed inside one.
    void prepare() { prepareStore(); }

private:
    void prepareStore();
    QStringList discColumns();
    qint64 count(const QString& sql, qint64 a, qint64 b = 0);

    Connection& m_connection;
    QStringList m_columns;
    qint64 m_lastKey = 0;
};
