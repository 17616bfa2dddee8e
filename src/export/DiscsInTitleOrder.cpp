#include "DiscsInTitleOrder.h"

#include "Connection.h"
#include "DbError.h"
#include "FieldTypes.h"
#include "RowReader.h"
#include "TitleCollation.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace {
constexpr size_t kRowsPerBatch = 256;
} // namespace

DiscsInTitleOrder::DiscsInTitleOrder(Connection& connection) : m_strPath(connection.path()) {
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
void DiscsInTitleOrder::readColumns(Connection& connection) {
    RowReader table(connection, QStringLiteral("SELECT * FROM Discs"));
    QStringList selected;
    for (int i = 0; i < table.fieldCount(); ++i) {
        m_strNames.append(table.fieldName(i));
        m_intTypes.append(table.fieldType(i));
        if (table.fieldType(i) == adLongVarBinary) {
            m_intReaderPositions.append(-1);
            continue;
        }
        m_intReaderPositions.append(int(selected.size()));
        selected << Connection::quotedName(table.fieldName(i));
    }
    m_strSelect = QStringLiteral("SELECT %1 FROM Discs WHERE lngID=?").arg(selected.join(u','));
}

// The same order as the tree's: the file's title order, then the user's
// language. Only each title's sort key is kept, not the title itself.
void DiscsInTitleOrder::readTitleOrder(Connection& connection) {
    RowReader titles(connection,
                     QStringLiteral("SELECT lngID,strTitle FROM Discs ORDER BY Discs.strTitle"));
    QVector<qint64> lngIDs;
    std::vector<QCollatorSortKey> keys;
    while (titles.next()) {
        lngIDs.append(titles.integerValue(0));
        keys.push_back(titleSortKey(titles.textValue(1)));
    }
    m_lngIDs.reserve(lngIDs.size());
    for (int intIndex : collatedOrder(keys))
        m_lngIDs.append(lngIDs.at(intIndex));
}

bool DiscsInTitleOrder::next() {
    if (!m_blnStarted) {
        if (m_lngIDs.isEmpty())
            return false;
        m_blnStarted = true;
        m_reader = std::thread([this] { readRows(m_strPath, m_strSelect); });
    } else {
        ++m_intInBatch;
    }
    while (m_intInBatch >= m_batch.size()) {
        m_batch.clear();
        m_intInBatch = 0;
        if (!m_queue.pop(m_batch)) {
            stopReading();
            if (const QString strError = m_queue.error(); !strError.isEmpty())
                throw DbError(strError);
            return false;
        }
    }
    return true;
}

// Runs on the reading thread, with a connection of its own.
void DiscsInTitleOrder::readRows(const QString& strPath, const QString& strSelect) {
    try {
        Connection connection;
        connection.open(strPath);
        readRowsFrom(connection, strSelect);
        m_queue.finish();
    } catch (const DbError& error) {
        m_queue.finish(error.description());
    }
}

// One read transaction for all rows: a lookup then neither locks the file
// anew nor finds its cache outdated. A row deleted since the titles were
// read is passed over.
void DiscsInTitleOrder::readRowsFrom(Connection& connection, const QString& strSelect) {
    connection.execute(QStringLiteral("BEGIN"));
    RowReader row(connection, strSelect);
    DiscRowQueue::Batch batch;
    for (const qint64 lngID : std::as_const(m_lngIDs)) {
        row.bind(1, lngID);
        if (!row.next())
            continue;
        DiscRow& values = batch.emplace_back(m_strNames.size());
        for (int i = 0; i < fieldCount(); ++i) {
            const int intAt = m_intReaderPositions.at(i);
            if (intAt < 0 || row.isNull(intAt))
                continue;
            FieldValue& value = values[size_t(i)];
            value.blnNull = false;
            if (isTextFieldType(m_intTypes.at(i))) {
                value.utf8 = row.utf8Value(intAt).toByteArray();
            } else {
                value.lngValue = row.integerValue(intAt);
                value.dblValue = row.doubleValue(intAt);
            }
        }
        if (batch.size() == kRowsPerBatch && !m_queue.push(std::exchange(batch, {})))
            return;
    }
    if (!batch.empty())
        m_queue.push(std::move(batch));
    row.restart();
    connection.execute(QStringLiteral("COMMIT"));
}
