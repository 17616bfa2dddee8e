#pragma once

#include "ImportValueType.h"

#include <QCoreApplication>
#include <QVariant>
#include <QVector>
#include <memory>

struct AccessTableInfo {
    QString name;
    qint64 rowCount = 0;
};

struct AccessColumn {
    QString name;
    ImportValueType type = ImportValueType::Text;
};

// An Access database (.mdb, .accdb; Jet 3, Jet 4 and ACE) opened for reading
// through libmdb.
class AccessDatabase {
    Q_DECLARE_TR_FUNCTIONS(AccessDatabase)
public:
    AccessDatabase();
    ~AccessDatabase();
    AccessDatabase(const AccessDatabase&) = delete;
    AccessDatabase& operator=(const AccessDatabase&) = delete;

    // False with errorString() naming the file when it is no readable Access database.
    bool open(const QString& path);
    QString path() const;
    // The user's tables (no system tables) with their row counts.
    QVector<AccessTableInfo> tables() const;
    QString errorString() const;

private:
    friend class AccessTableReader;
    struct Private;
    std::unique_ptr<Private> d;
};

// The rows of one table, one at a time. Values are null QVariants for NULL,
// else by the column's type: QString (text and memo, whole), qint64
// (integers, and currency in ten-thousandths), double (numbers, and dates as
// day counts), bool, QByteArray (OLE and binary).
class AccessTableReader {
    Q_DECLARE_TR_FUNCTIONS(AccessTableReader)
public:
    AccessTableReader();
    ~AccessTableReader();
    AccessTableReader(const AccessTableReader&) = delete;
    AccessTableReader& operator=(const AccessTableReader&) = delete;

    bool open(AccessDatabase& database, const QString& table);
    QVector<AccessColumn> columns() const;
    // The next row; false at the end and on an error (see errorString()).
    bool next(QVariantList& values);
    QString errorString() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// A whole table at once, for small tables and tests.
struct AccessTable {
    QVector<AccessColumn> columns;
    QVector<QVariantList> rows;
    QString error; // empty when the whole table was read
};
AccessTable readAccessTable(AccessDatabase& database, const QString& table);
