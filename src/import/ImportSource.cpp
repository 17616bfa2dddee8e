#include "ImportSource.h"

#include <QFileInfo>
#include <QLocale>

ImportSourceSettings::Kind importKindOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("mdb") || suffix == QLatin1String("accdb")
               ? ImportSourceSettings::Kind::Access
               : ImportSourceSettings::Kind::Csv;
}

ImportSource::ImportSource() = default;
ImportSource::~ImportSource() = default;

bool ImportSource::open(const ImportSourceSettings& settings) {
    m_row = 0;
    m_error.clear();
    if (settings.kind == ImportSourceSettings::Kind::Csv) {
        m_csv = std::make_unique<CsvReader>();
        if (!m_csv->open(settings.path, settings.csv)) {
            m_error = m_csv->errorString();
            return false;
        }
        m_columns = m_csv->columnNames();
        if (m_columns.size() > kMostImportColumns) {
            m_error = tr("The file '%1' has %2 columns; at most %3 columns can be imported.")
                          .arg(settings.path, QLocale().toString(m_columns.size()),
                               QLocale().toString(kMostImportColumns));
            m_columns.clear();
            return false;
        }
        m_types = QVector<ImportValueType>(m_columns.size(), ImportValueType::Text);
        return true;
    }
    m_database = std::make_unique<AccessDatabase>();
    if (!m_database->open(settings.path)) {
        m_error = m_database->errorString();
        return false;
    }
    return settings.table.isEmpty() || openTable(settings.table);
}

bool ImportSource::openTable(const QString& table) {
    m_table = std::make_unique<AccessTableReader>();
    if (!m_table->open(*m_database, table)) {
        m_error = m_table->errorString();
        return false;
    }
    m_columns.clear();
    m_types.clear();
    for (const AccessColumn& column : m_table->columns()) {
        m_columns.append(column.name);
        m_types.append(column.type);
    }
    return true;
}

QVector<AccessTableInfo> ImportSource::tables() const {
    return m_database ? m_database->tables() : QVector<AccessTableInfo>();
}

QString ImportSource::encoding() const {
    return m_csv ? m_csv->encoding() : QString();
}

QChar ImportSource::separator() const {
    return m_csv ? m_csv->separator() : QChar();
}

bool ImportSource::next(int& line, QVariantList& values) {
    if (m_csv) {
        CsvRecord record;
        if (!m_csv->next(record))
            return false;
        line = record.line;
        values = QVariantList(record.fields.cbegin(), record.fields.cend());
        return true;
    }
    if (!m_table || !m_table->next(values))
        return false;
    line = ++m_row;
    return true;
}

QString ImportSource::errorString() const {
    if (!m_error.isEmpty())
        return m_error;
    if (m_csv)
        return m_csv->errorString();
    return m_table ? m_table->errorString() : QString();
}

bool ConvertedRows::next(ImportRow& row) {
    QVariantList values;
    if (!m_source.next(row.line, values))
        return false;
    row.cells = previewRow(values, m_source.types(), m_fields, m_context);
    return true;
}
