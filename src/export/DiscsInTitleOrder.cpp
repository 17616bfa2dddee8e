#include "DiscsInTitleOrder.h"

#include "Connection.h"
#include "FieldTypes.h"
#include "TitleCollation.h"

#include <QStringList>
#include <sqlite3.h>

namespace {
QString quoted(const QString& strName) {
    return u'"' + QString(strName).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}
} // namespace

DiscsInTitleOrder::DiscsInTitleOrder(Connection& connection) : m_connection(connection) {
    readColumns(connection);
    readTitleOrder(connection);
}

DiscsInTitleOrder::~DiscsInTitleOrder() {
    endReading();
}

// Nothing is written while the rows are read, so ending the read cannot fail
// in a way that matters; the rows read stay read.
void DiscsInTitleOrder::endReading() {
    if (!m_blnReading)
        return;
    m_blnReading = false;
    m_row->restart();
    sqlite3_exec(m_connection.handle(), "COMMIT", nullptr, nullptr, nullptr);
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
        selected << quoted(table.fieldName(i));
    }
    m_row = std::make_unique<RowReader>(
        connection, QStringLiteral("SELECT %1 FROM Discs WHERE lngID=?").arg(selected.join(u',')));
}

// The same order as the tree's: the file's title order, then the user's language.
void DiscsInTitleOrder::readTitleOrder(Connection& connection) {
    RowReader titles(connection,
                     QStringLiteral("SELECT lngID,strTitle FROM Discs ORDER BY Discs.strTitle"));
    QVector<qint64> lngIDs;
    QStringList strTitles;
    while (titles.next()) {
        lngIDs.append(titles.integerValue(0));
        strTitles.append(titles.textValue(1));
    }
    m_lngIDs.reserve(lngIDs.size());
    for (int intIndex : collatedOrder(strTitles))
        m_lngIDs.append(lngIDs.at(intIndex));
}

// One read transaction for all rows: a lookup then neither locks the file
// anew nor finds its cache outdated.
bool DiscsInTitleOrder::next() {
    if (!m_blnReading && m_intNext == 0 && !m_lngIDs.isEmpty()) {
        m_connection.execute(QStringLiteral("BEGIN"));
        m_blnReading = true;
    }
    while (m_intNext < m_lngIDs.size()) {
        m_row->bind(1, m_lngIDs.at(m_intNext++));
        // A row deleted since the titles were read is passed over.
        if (m_row->next())
            return true;
    }
    endReading();
    return false;
}

bool DiscsInTitleOrder::isNull(int intPosition) const {
    const int intReader = readerPosition(intPosition);
    return intReader < 0 || m_row->isNull(intReader);
}
