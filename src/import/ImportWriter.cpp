#include "ImportWriter.h"

#include "Connection.h"
#include "DbError.h"

#include <sqlite3.h>

namespace {
constexpr int kRowsPerSlice = 500;
constexpr int kTitlesPerSlice = 5000;
const QString kTitle = QStringLiteral("strTitle");
const QString kMovieYear = QStringLiteral("datMovieYear");

QString insertSql() {
    QStringList columns;
    QStringList places;
    for (const DiscField& field : discFields()) {
        columns.append(Connection::quotedName(field.column));
        places.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO Discs (%1) VALUES (%2)")
        .arg(columns.join(u','), places.join(u','));
}

const PreviewCell* cellOf(const ImportRow& row, const QString& column) {
    for (const PreviewCell& cell : row.cells)
        if (cell.column == column)
            return &cell;
    return nullptr;
}

// The value stored for an unmapped column: the field's default.
QVariant defaultOf(const DiscField& field) {
    if (field.kind == FieldKind::Text)
        return QStringLiteral("");
    return convertValue(field, QVariant(), ImportValueType::Text, ConversionContext()).value;
}

// A DVD without a picture holds Null there, as a new DVD without a default cover does.
QVariant boundValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray && value.toByteArray().isEmpty())
        return QVariant();
    return value;
}
} // namespace

ImportWriter::ImportWriter(Connection& connection, ImportRowSource& source,
                           const ImportOptions& options)
    : m_connection(connection), m_source(source), m_options(options) {}

ImportWriter::~ImportWriter() {
    rollBack();
}

bool ImportWriter::start() {
    try {
        m_connection.execute(QStringLiteral("BEGIN IMMEDIATE"));
        m_inTransaction = true;
        m_lookups = std::make_unique<LookupNames>(m_connection);
        m_titles.startLoading(m_connection);
        m_insert = m_connection.prepare(insertSql());
        return true;
    } catch (const DbError& error) {
        fail(error.description());
        return false;
    }
}

ImportWriter::Step ImportWriter::writeSlice(int rowCount) {
    if (!m_inTransaction)
        return Step::Done;
    try {
        // The collection's titles are read first, a part each slice.
        if (!m_titles.loadSome(kTitlesPerSlice))
            return Step::More;
        ImportRow row;
        for (int i = 0; i < rowCount; ++i) {
            if (!m_source.next(row)) {
                const QString error = m_source.errorString();
                return error.isEmpty() ? Step::AllWritten : fail(error);
            }
            writeRow(row);
            ++m_rowsDone;
        }
        return Step::More;
    } catch (const DbError& error) {
        return fail(error.description());
    }
}

void ImportWriter::cancel() {
    if (!m_inTransaction)
        return;
    rollBack();
    m_result.outcome = ImportResult::Outcome::Cancelled;
    m_result.imported = 0;
}

void ImportWriter::writeRow(ImportRow& row) {
    QString problem = problemOf(row);
    if (problem.isEmpty() && isDuplicate(row))
        problem = tr("A DVD titled '%1' is already in the collection.")
                      .arg(cellOf(row, kTitle)->value.value.toString());
    if (!problem.isEmpty()) {
        m_result.skipped.append({row.line, problem});
        return;
    }
    bindRow(row);
    const int rc = sqlite3_step(m_insert);
    sqlite3_reset(m_insert);
    if (rc != SQLITE_DONE)
        m_connection.fail(tr("Line %1").arg(row.line));
    const PreviewCell* year = cellOf(row, kMovieYear);
    m_titles.add(cellOf(row, kTitle)->value.value.toString(),
                 year ? year->value.value.toDouble() : 0);
    ++m_result.imported;
}

// Why the row is skipped; empty when it is written. Lookup names not in
// their list are given their id here, added or left unset.
QString ImportWriter::problemOf(ImportRow& row) {
    const PreviewCell* title = cellOf(row, kTitle);
    if (!title)
        return tr("A DVD needs a title.");
    for (const PreviewCell& cell : row.cells)
        if (cell.value.status == ConvertedValue::Status::Refused)
            return QStringLiteral("%1: %2").arg(shownCaption(cell.column), cell.value.reason);
    for (PreviewCell& cell : row.cells) {
        if (cell.value.status != ConvertedValue::Status::NotFound)
            continue;
        const QString& name = cell.value.text;
        cell.value.value = m_options.addUnknownLookups ? m_lookups->findOrAdd(cell.column, name)
                                                       : m_lookups->find(cell.column, name);
        cell.value.status = ConvertedValue::Status::Converted;
    }
    return QString();
}

bool ImportWriter::isDuplicate(const ImportRow& row) {
    if (m_options.duplicates == ImportOptions::Duplicates::Add)
        return false;
    const PreviewCell* year = cellOf(row, kMovieYear);
    return m_titles.contains(cellOf(row, kTitle)->value.value.toString(),
                             year ? year->value.value.toDouble() : 0);
}

void ImportWriter::bindRow(const ImportRow& row) {
    const QVector<DiscField>& fields = discFields();
    for (int i = 0; i < fields.size(); ++i) {
        const DiscField& field = fields.at(i);
        const PreviewCell* cell = cellOf(row, field.column);
        // The collection gives every new DVD its own id.
        const QVariant value = field.kind == FieldKind::Id ? QVariant()
                               : cell                      ? cell->value.value
                                                           : defaultOf(field);
        Connection::bind(m_insert, i + 1, boundValue(value));
    }
}

ImportWriter::Step ImportWriter::commit() {
    if (!m_inTransaction)
        return Step::Done;
    sqlite3_finalize(m_insert);
    m_insert = nullptr;
    try {
        m_connection.execute(QStringLiteral("COMMIT"));
        m_inTransaction = false;
    } catch (const DbError& error) {
        return fail(error.description());
    }
    return Step::Done;
}

ImportWriter::Step ImportWriter::fail(const QString& message) {
    rollBack();
    m_result.outcome = ImportResult::Outcome::Failed;
    m_result.error = message;
    m_result.imported = 0;
    return Step::Done;
}

void ImportWriter::rollBack() {
    sqlite3_finalize(m_insert);
    m_insert = nullptr;
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    try {
        m_connection.execute(QStringLiteral("ROLLBACK"));
    } catch (const DbError&) {
        // SQLite has already rolled the transaction back itself (a full disk, say).
    }
}

ImportResult writeImport(Connection& connection, ImportRowSource& source,
                         const ImportOptions& options, const std::function<bool(int)>& progress) {
    ImportWriter writer(connection, source, options);
    if (!writer.start())
        return writer.result();
    ImportWriter::Step step;
    while ((step = writer.writeSlice(kRowsPerSlice)) == ImportWriter::Step::More)
        if (progress && !progress(writer.rowsDone()))
            writer.cancel();
    if (step == ImportWriter::Step::AllWritten)
        writer.commit();
    return writer.result();
}
