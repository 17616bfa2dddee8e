/*
 * Offers an Access database table as an import format. open() opens the database and, when the
 * settings name a table, a reader on that table; columns, types and rows then come from the
 * reader. Errors from opening are kept in m_error, while errors met during reading stay with the
 * reader.
 */
#include "AccessFormat.h"

#include "AccessFileCheck.h"

#include <QFileInfo>

AccessFormat::AccessFormat() = default;
AccessFormat::~AccessFormat() = default;

bool AccessFormat::hasAccessEnding(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("mdb") || suffix == QLatin1String("accdb");
}

// A file named as a database that is none is still this format's to refuse,
// with the reason.
bool AccessFormat::canRead(const QString& path) const {
    return hasAccessEnding(path) || accessFileProblem(path).isEmpty();
}

bool AccessFormat::open(const ImportSourceSettings& settings) {
    m_error.clear();
    if (!m_database.open(settings.path)) {
        m_error = m_database.errorString();
        return false;
    }
    // An empty table name opens only the database, for tables().
    return settings.table.isEmpty() || openTable(settings.table);
}

bool AccessFormat::openTable(const QString& table) {
    // Row numbers start again for each table.
    m_row = 0;
    m_table = std::make_unique<AccessTableReader>();
    if (!m_table->open(m_database, table)) {
        m_error = m_table->errorString();
        return false;
    }
    return true;
}

QStringList AccessFormat::columns() const {
    QStringList names;
    if (m_table)
        for (const AccessColumn& column : m_table->columns())
            names.append(column.name);
    return names;
}

QVector<ImportValueType> AccessFormat::types() const {
    QVector<ImportValueType> types;
    if (m_table)
        for (const AccessColumn& column : m_table->columns())
            types.append(column.type);
    return types;
}

bool AccessFormat::nextRow(int& line, QVariantList& values) {
    if (!m_table || !m_table->next(values))
        return false;
    line = ++m_row;
    return true;
}

QString AccessFormat::errorString() const {
    // An error from opening comes first; otherwise the reader's error, such as a value too long to
    // read, is reported.
    if (!m_error.isEmpty())
        return m_error;
    return m_table ? m_table->errorString() : QString();
}
