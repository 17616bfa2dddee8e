#pragma once

#include <QList>
#include <QString>
#include <utility>

class Connection;

// The names an import added to the five lookup lists: the rows above each
// table's largest id before the import, held in memory (a few short names).
struct AddedLookups {
    struct Table {
        QString table, idColumn, nameColumn;
        qint64 largestBefore = 0;
        QList<std::pair<qint64, QString>> rows;
    };
    QList<Table> tables;

    // Notes each table's largest id, before an import.
    static AddedLookups before(Connection& connection);
    // Reads the rows above those ids, after it.
    void readAdded(Connection& connection);
    bool isEmpty() const;

    // Inside a write transaction: whether the rows are there as read, or gone.
    bool allPresent(Connection& connection) const;
    bool nonePresent(Connection& connection) const;
    void remove(Connection& connection) const;
    void insert(Connection& connection) const;
};
