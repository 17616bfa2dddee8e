#include "DiscsInTitleOrder.h"

#include "Connection.h"
#include "DbError.h"
#include "DiscIdentity.h"
#include "FieldTypes.h"
#include "RowReader.h"
#include "TitleCollation.h"
#include "Transaction.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace {
constexpr size_t kRowsPerBatch = 256;
} // namespace

DiscsInTitleOrder::DiscsInTitleOrder(Connection& connection) : m_path(connection.path()) {
    readColumns(connection);
    readTitleOrder(connection);
}

DiscsInTitleOrder::~DiscsInTitleOrder() {
    stopReading();
}

void DiscsInTitleOrder::stopReading() {
    m_queue.stop();
    if (m_reader.joinable())
        m_reader.join();
}

// The pictures stay out of the statement: reading a row then never loads them.
// A disc's identity is the program's own bookkeeping, not a detail of the DVD.
void DiscsInTitleOrder::readColumns(Connection& connection) {
    RowReader table(connection, QStringLiteral("SELECT * FROM Discs"));
    QStringList selected;
    for (int i = 0; i < table.fieldCount(); ++i) {
        if (table.fieldName(i) == QLatin1String(kDiscIdentityColumn))
            continue;
        m_names.append(table.fieldName(i));
        m_types.append(table.fieldType(i));
        if (table.fieldType(i) == adLongVarBinary) {
            m_readerPositions.append(-1);
            continue;
        }
        m_readerPositions.append(int(selected.size()));
        selected << Connection::quotedName(table.fieldName(i));
    }
    m_select = QStringLiteral("SELECT %1 FROM Discs WHERE lngID=?").arg(selected.join(u','));
}

// The same order as the tree's: the file's title order, then the user's
// language. Only each title's sort key is kept, not the title itself.
void DiscsInTitleOrder::readTitleOrder(Connection& connection) {
    RowReader titles(connection,
                     QStringLiteral("SELECT lngID,strTitle FROM Discs ORDER BY Discs.strTitle"));
    QVector<qint64> ids;
    std::vector<TitleKey> keys;
    while (titles.next()) {
        ids.append(titles.integerValue(0));
        keys.push_back(titleSortKey(titles.textValue(1)));
    }
    m_ids.reserve(ids.size());
    for (int index : collatedOrder(keys))
        m_ids.append(ids.at(index));
}

bool DiscsInTitleOrder::next() {
    if (!m_started) {
        if (m_ids.isEmpty())
            return false;
        m_started = true;
        m_reader = std::thread([this] { readRows(m_path, m_select); });
    } else {
        ++m_inBatch;
    }
    while (m_inBatch >= m_batch.size()) {
        m_batch.clear();
        m_inBatch = 0;
        if (!m_queue.pop(m_batch)) {
            stopReading();
            if (const QString error = m_queue.error(); !error.isEmpty())
                throw DbError(error);
            return false;
        }
    }
    return true;
}

// Runs on the reading thread, with a connection of its own.
void DiscsInTitleOrder::readRows(const QString& path, const QString& select) {
    try {
        Connection connection;
        connection.open(path);
        readRowsFrom(connection, select);
        m_queue.finish();
    } catch (const DbError& error) {
        m_queue.finish(error.description());
    }
}

// One read transaction for all rows: a lookup then neither locks the file
// anew nor finds its cache outdated. A row deleted since the titles were
// read is passed over.
void DiscsInTitleOrder::readRowsFrom(Connection& connection, const QString& select) {
    Transaction reading(connection, Transaction::Kind::Read);
    RowReader row(connection, select);
    DiscRowQueue::Batch batch;
    for (const qint64 id : std::as_const(m_ids)) {
        row.bind(1, id);
        if (!row.next())
            continue;
        DiscRow& values = batch.emplace_back(m_names.size());
        for (int i = 0; i < fieldCount(); ++i) {
            const int column = m_readerPositions.at(i);
            if (column < 0 || row.isNull(column))
                continue;
            FieldValue& value = values[size_t(i)];
            value.isNull = false;
            if (isTextFieldType(m_types.at(i))) {
                value.utf8 = row.utf8Value(column).toByteArray();
            } else {
                value.integer = row.integerValue(column);
                value.real = row.doubleValue(column);
            }
        }
        if (batch.size() == kRowsPerBatch && !m_queue.push(std::exchange(batch, {})))
            return;
    }
    if (!batch.empty())
        m_queue.push(std::move(batch));
    row.restart();
    reading.commit();
}
