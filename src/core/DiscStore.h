#pragma once

#include "DeferredBytes.h"
#include "DiscColumns.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

class Connection;

// A DVD as the file held it when it was read: its values, and what tells
// whether another program has changed it since. Pictures are kept as their
// digests; their bytes are read when asked for.
struct StoredDisc {
    DiscValues values;
    QVector<QVariant> read;                   // each of discColumns() as stored, Null included
    std::optional<DeferredBytes> front, back; // none: Null

    qint32 id() const { return values.id; }
    const QVariant& storedValue(const DiscColumn& column) const {
        return read.at(int(&column - discColumns().data()));
    }
    std::optional<DeferredBytes>& cover(Cover which) {
        return which == Cover::Front ? front : back;
    }
};

// A picture column's new value: bytes at hand, the bytes of a file (read
// into the column a piece at a time), or Null.
struct CoverWrite {
    Cover cover = Cover::Front;
    QByteArray bytes;
    QString filePath;
    bool null = false;
};

// The changes of one write to a DVD's row.
struct DiscWrite {
    QVector<QPair<const DiscColumn*, QVariant>> columns;
    QVector<CoverWrite> covers;

    bool isEmpty() const { return columns.isEmpty() && covers.isEmpty(); }
};

// The DVDs of the collection file: each operation is one statement of its
// own SQL, with bound values. A write checks the values it changes against
// those read (optimistic locking) and fails with a DbError when another
// program changed or deleted them since; a refusal the user can mend is a
// WriteRefused. Callers may hold a Transaction around many operations.
class DiscStore {
public:
    explicit DiscStore(Connection& connection) : m_connection(connection) {}

    std::optional<StoredDisc> load(qint32 id);
    // A new row with these values (its id is given by the file) and covers.
    StoredDisc add(const DiscValues& values, const QByteArray& front, const QByteArray& back);
    // On failure the disc stays as read, so a retry is checked against the file.
    void update(StoredDisc& disc, const DiscWrite& write);
    void remove(const StoredDisc& disc);

    QByteArray coverBytes(qint32 id, Cover cover);
    // The highest id, 0 when there is none.
    qint32 newestId();

private:
    // Refuses (WriteRefused) a title the collection does not hold.
    static void checkTitle(const QString& title);
    void readCovers(StoredDisc& disc);
    void checkCoverUnchanged(StoredDisc& disc, Cover cover);
    void writeColumns(StoredDisc& disc, const DiscWrite& write);
    std::optional<DeferredBytes> writtenCover(qint32 id, const CoverWrite& write);

    Connection& m_connection;
};
