#include "ImportWriter.h"

#include "Transaction.h"

#include "Connection.h"
#include "DbError.h"
#include "DiscColumns.h"
#include "RowWriter.h"

namespace {
constexpr int kRowsPerSlice = 500;
constexpr int kTitlesPerSlice = 2000;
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

int fieldIndexOf(const QString& column) {
    return int(discField(column) - discFields().constData());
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
    : m_connection(connection), m_source(source), m_options(options),
      m_titleField(fieldIndexOf(kTitle)), m_yearField(fieldIndexOf(kMovieYear)) {
    // The collection gives every new DVD its own id.
    for (const DiscField& field : discFields())
        m_defaults.append(field.kind == FieldKind::Id ? QVariant() : boundValue(defaultOf(field)));
}

ImportWriter::~ImportWriter() {
    rollBack();
}

bool ImportWriter::start() {
    try {
        m_transaction.emplace(m_connection);
        m_lookups = std::make_unique<LookupNames>(m_connection);
        m_titles.startLoading(m_connection);
        m_insert = std::make_unique<RowWriter>(m_connection, insertSql());
        return true;
    } catch (const DbError& error) {
        fail(error.description());
        return false;
    }
}

ImportWriter::Step ImportWriter::writeSlice(int rowCount) {
    if (!m_transaction)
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
    if (!m_transaction)
        return;
    rollBack();
    m_result.outcome = ImportResult::Outcome::Cancelled;
    m_result.imported = 0;
}

void ImportWriter::writeRow(ImportRow& row) {
    m_layout.follow(row);
    QString problem = problemOf(row);
    if (problem.isEmpty())
        problem = duplicateOf(row);
    if (!problem.isEmpty()) {
        m_result.skipped.append({row.line, problem});
        return;
    }
    settleValues(row);
    bindRow(row);
    if (!m_insert->run())
        m_connection.fail(tr("Line %1").arg(row.line));
    m_titles.add(titleOf(row), yearOf(row), row.line);
    ++m_result.imported;
}

// Why the row is skipped (it has no title that can be stored); empty when
// it is written.
QString ImportWriter::problemOf(ImportRow& row) {
    const PreviewCell* title = m_layout.cell(row, m_titleField);
    if (!title)
        return tr("A DVD needs a title.");
    return title->value.status == ConvertedValue::Status::Refused ? title->value.reason : QString();
}

// A value that cannot be read leaves its field unset and is reported, and
// lookup names not in their list are given their id here, added or left
// unset.
void ImportWriter::settleValues(ImportRow& row) {
    for (PreviewCell& cell : row.cells) {
        ConvertedValue& value = cell.value;
        if (!value.note.isEmpty())
            m_result.notes.append({row.line, cell.column, value.text, value.note});
        if (value.status == ConvertedValue::Status::Refused) {
            m_result.leftEmpty.append({row.line, cell.column, value.text, value.reason});
            value.value = unsetValue(*discField(cell.column));
        } else if (value.status == ConvertedValue::Status::NotFound) {
            const QString& name = value.text;
            value.value = m_options.addUnknownLookups ? m_lookups->findOrAdd(cell.column, name)
                                                      : m_lookups->find(cell.column, name);
        }
        value.status = ConvertedValue::Status::Converted;
    }
}

// Why the row is skipped as a DVD already there; empty when it is not.
QString ImportWriter::duplicateOf(const ImportRow& row) {
    if (m_options.duplicates == ImportOptions::Duplicates::Add)
        return QString();
    const int match = m_titles.find(titleOf(row), yearOf(row));
    if (match == DuplicateTitles::kNone)
        return QString();
    if (match == DuplicateTitles::kInCollection)
        return tr("A DVD titled '%1' is already in the collection.").arg(titleOf(row));
    return tr("A DVD titled '%1' is repeated in the file (first on line %2).")
        .arg(titleOf(row))
        .arg(match);
}

QString ImportWriter::titleOf(const ImportRow& row) const {
    return m_layout.cell(row, m_titleField)->value.value.toString();
}

double ImportWriter::yearOf(const ImportRow& row) const {
    const PreviewCell* year = m_layout.cell(row, m_yearField);
    return year ? year->value.value.toDouble() : 0;
}

// The values stay in the row until the statement has run, so pictures are
// bound without a copy.
void ImportWriter::bindRow(const ImportRow& row) {
    const QVector<DiscField>& fields = discFields();
    for (int i = 0; i < fields.size(); ++i) {
        const PreviewCell* cell = m_layout.cell(row, i);
        const QVariant& value =
            fields.at(i).kind == FieldKind::Id || !cell ? m_defaults.at(i) : cell->value.value;
        m_insert->bind(i + 1, boundValue(storedForm(fields.at(i).column, value)),
                         false);
    }
}

ImportWriter::Step ImportWriter::commit() {
    if (!m_transaction)
        return Step::Done;
    m_insert.reset();
    try {
        m_transaction->commit();
        m_transaction.reset();
        // Freed here, off the window's thread when the commit runs elsewhere.
        m_titles.clear();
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
    m_insert.reset();
    // Rolled back, unless SQLite has already done it itself (a full disk, say).
    m_transaction.reset();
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
