#pragma once

#include "AccessDatabase.h"
#include "CsvReader.h"
#include "ImportRows.h"

#include <memory>

// The settings that say how to read a catalogue: a CSV/text file with its
// reading options, or one table of an Access database.
struct ImportSourceSettings {
    enum class Kind { Csv, Access };
    Kind kind = Kind::Csv;
    QString path;
    CsvOptions csv;
    QString table;
};

// The most columns a catalogue may have: a mapping of more is no longer a
// choice a user makes one by one, and a file of many thousands is no catalogue.
constexpr int kMostImportColumns = 1000;

// Which kind a file is read as, by its ending (.mdb and .accdb: Access).
ImportSourceSettings::Kind importKindOf(const QString& path);

// A catalogue opened for import, its records one at a time as values with
// their types (all text for a CSV file).
class ImportSource {
    Q_DECLARE_TR_FUNCTIONS(ImportSource)
public:
    ImportSource();
    ~ImportSource();
    ImportSource(const ImportSource&) = delete;
    ImportSource& operator=(const ImportSource&) = delete;

    // False with errorString() naming the file when it cannot be read as the
    // settings say, or has more than kMostImportColumns columns. An Access
    // source without a table opens the database alone.
    bool open(const ImportSourceSettings& settings);
    // The tables of an Access database, with their row counts.
    QVector<AccessTableInfo> tables() const;
    QStringList columns() const { return m_columns; }
    QVector<ImportValueType> types() const { return m_types; }
    // The encoding and separator a CSV file is read with.
    QString encoding() const;
    QChar separator() const;

    // The next record and its line (CSV) or row number (Access); false at
    // the end and on an error.
    bool next(int& line, QVariantList& values);
    QString errorString() const;

private:
    bool openTable(const QString& table);

    std::unique_ptr<CsvReader> m_csv;
    std::unique_ptr<AccessDatabase> m_database;
    std::unique_ptr<AccessTableReader> m_table;
    QStringList m_columns;
    QVector<ImportValueType> m_types;
    int m_row = 0;
    QString m_error;
};

// The records of a source converted for the writer (without shown texts):
// mapping gives, for each source column, the Discs column it fills or nothing.
class ConvertedRows : public ImportRowSource {
public:
    ConvertedRows(ImportSource& source, QStringList mapping, ConversionContext context)
        : m_source(source), m_fields(mappedFields(mapping)), m_context(std::move(context)) {
        prepareForRows(m_context);
    }
    bool next(ImportRow& row) override;
    QString errorString() const override { return m_source.errorString(); }

private:
    ImportSource& m_source;
    QVector<const DiscField*> m_fields; // by source column
    ConversionContext m_context;
};
