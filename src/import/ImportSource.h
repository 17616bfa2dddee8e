#pragma once

#include "ImportFormat.h"
#include "ImportRows.h"

#include <QCoreApplication>
#include <memory>

// The most columns a catalogue may have: a mapping of more is no longer a
// choice a user makes one by one, and a file of many thousands is no catalogue.
constexpr int kMostImportColumns = 1000;

// A catalogue opened for import in its format (see importFormats()), its
// records one at a time as values with their types (all text for a CSV file).
class ImportSource {
    Q_DECLARE_TR_FUNCTIONS(ImportSource)
public:
    ImportSource();
    ~ImportSource();
    ImportSource(const ImportSource&) = delete;
    ImportSource& operator=(const ImportSource&) = delete;

    // False with errorString() naming the file when no format reads it, it
    // cannot be read as the settings say, or it has more than
    // kMostImportColumns columns. A database without a table opens alone.
    bool open(const ImportSourceSettings& settings);
    // The name of the format it was opened in.
    QString formatName() const { return m_format ? m_format->name() : QString(); }
    // Whether the user picks one of its tables (see tables()).
    bool hasTables() const { return m_format && m_format->hasTables(); }
    bool importsWhole() const { return m_format && m_format->importsWhole(); }
    // The tables of a database, with their row counts.
    QVector<AccessTableInfo> tables() const;
    QStringList columns() const { return m_columns; }
    QVector<ImportValueType> types() const { return m_types; }
    // The encoding and separator a text file is read with.
    QString encoding() const;
    QChar separator() const;

    // The next record and its line (CSV) or row number (Access); false at
    // the end and on an error.
    bool next(int& line, QVariantList& values);
    QString errorString() const;

private:
    std::unique_ptr<ImportFormat> m_format;
    QStringList m_columns;
    QVector<ImportValueType> m_types;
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
