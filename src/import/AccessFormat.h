#pragma once

#include "ImportFormat.h"

#include <memory>

// A table of an Access database (.mdb, .accdb) read through libmdb: by its
// ending or its signature. Without a table it opens the database alone, for
// the list of its tables.
class AccessFormat : public ImportFormat {
public:
    AccessFormat();
    ~AccessFormat() override;

    static bool hasAccessEnding(const QString& path);

    QString name() const override { return QStringLiteral("access"); }
    bool canRead(const QString& path) const override;
    bool open(const ImportSourceSettings& settings) override;
    QStringList columns() const override;
    QVector<ImportValueType> types() const override;
    bool nextRow(int& line, QVariantList& values) override;
    QString errorString() const override;
    bool hasTables() const override { return true; }
    QVector<AccessTableInfo> tables() const override { return m_database.tables(); }

protected:
    bool openTable(const QString& table);
    AccessDatabase& database() { return m_database; }

private:
    AccessDatabase m_database;
    std::unique_ptr<AccessTableReader> m_table;
    int m_row = 0;
    QString m_error;
};
