/*
 * Opens a catalogue through the format that reads it and passes its records on. ConvertedRows
 * turns each record into converted cells for the writer. It uses the source's types and the fields
 * found once from the mapping.
 */
#include "ImportSource.h"

#include "ImportFormats.h"

#include <QLocale>

ImportSource::ImportSource() = default;
ImportSource::~ImportSource() = default;

bool ImportSource::open(const ImportSourceSettings& settings) {
    // Cleared first, so a failed open keeps nothing from an earlier one.
    m_error.clear();
    m_columns.clear();
    m_types.clear();
    m_format = ImportFormatChoice::forFile(settings.path, settings.format, m_error);
    if (!m_format)
        return false;
    // On this failure the format object stays, so hasTables(), tables() and the like still answer
    // from it.
    if (!m_format->open(settings)) {
        m_error = m_format->errorString();
        return false;
    }
    const QStringList columns = m_format->columns();
    // Counts are shown in the user's locale, and columns and types stay empty.
    if (columns.size() > kMostImportColumns) {
        m_error = tr("The file '%1' has %2 columns; at most %3 columns can be imported.")
                      .arg(settings.path, QLocale().toString(columns.size()),
                           QLocale().toString(kMostImportColumns));
        return false;
    }
    m_columns = columns;
    m_types = m_format->types();
    return true;
}

QVector<AccessTableInfo> ImportSource::tables() const {
    return m_format ? m_format->tables() : QVector<AccessTableInfo>();
}

QString ImportSource::encoding() const {
    return m_format ? m_format->encoding() : QString();
}

QChar ImportSource::separator() const {
    return m_format ? m_format->separator() : QChar();
}

bool ImportSource::next(int& line, QVariantList& values) {
    // False when no format was opened.
    return m_format && m_format->nextRow(line, values);
}

QString ImportSource::errorString() const {
    // The open's own message comes before the format's.
    if (!m_error.isEmpty())
        return m_error;
    return m_format ? m_format->errorString() : QString();
}

bool ConvertedRows::next(ImportRow& row) {
    QVariantList values;
    // The record's line is written straight into the row.
    if (!m_source.next(row.line, values))
        return false;
    row.cells = previewRow(values, m_source.types(), m_fields, m_context);
    return true;
}
