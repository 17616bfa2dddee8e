#include "TitleRows.h"

#include "Connection.h"
#include "DbError.h"
#include "DiscColumns.h"
#include "TitleCollation.h"

#include <sqlite3.h>
#include <string>

namespace {
QString selectSql(const DiscColumn* category) {
    const QString id = Connection::quotedName(discColumn(&DiscValues::id).name);
    const QString title = Connection::quotedName(discColumn(&DiscValues::title).name);
    const QString table = Connection::quotedName(discsTable());
    if (!category)
        return QStringLiteral("SELECT %1,%2 FROM %3 ORDER BY %2,%1").arg(id, title, table);
    const QString word = Connection::quotedName(category->name);
    return QStringLiteral("SELECT %1,%2,%3 FROM %4 ORDER BY %3,%2,%1").arg(id, title, word, table);
}

// The file orders text by code points; people expect the order of their
// language. Equal titles stand together, each title once in the list of
// titles, so only those are put in order, and the rows of each follow it as
// they came (by id): the order a stable sort of every row would give.
void sortByCollation(TitleRows& rows) {
    std::vector<int> firstRow(size_t(rows.titles.size()) + 1, rows.count());
    for (int row = rows.count() - 1; row >= 0; --row)
        firstRow[size_t(rows.titleOf[size_t(row)])] = row;
    const QVector<int> order = collatedOrder(rows.titles);
    std::vector<qint32> ids;
    std::vector<qint32> titleOf;
    ids.reserve(rows.ids.size());
    titleOf.reserve(rows.ids.size());
    for (int title : order) {
        for (int row = firstRow[size_t(title)]; row < firstRow[size_t(title) + 1]; ++row) {
            ids.push_back(rows.ids[size_t(row)]);
            titleOf.push_back(title);
        }
    }
    rows.ids = std::move(ids);
    rows.titleOf = std::move(titleOf);
}

// Reads each title once per run of equal titles.
class TitleReader {
public:
    void read(sqlite3_stmt* stmt, int column, TitleRows& rows) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        const int size = sqlite3_column_bytes(stmt, column);
        const QByteArrayView bytes(text, size);
        if (rows.titles.isEmpty() || bytes != QByteArrayView(m_last)) {
            m_last.assign(text, text + size);
            rows.titles.append(QString::fromUtf8(bytes));
        }
        rows.titleOf.push_back(qint32(rows.titles.size() - 1));
    }

private:
    std::string m_last;
};
} // namespace

TitleRows readTitleRows(Connection& connection, const DiscColumn* category) {
    sqlite3_stmt* stmt = connection.cachedStatement(selectSql(category));
    const StatementReset reset(stmt);
    TitleRows rows;
    TitleReader titles;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        rows.ids.push_back(qint32(sqlite3_column_int64(stmt, 0)));
        titles.read(stmt, 1, rows);
        if (category)
            rows.categories.push_back(sqlite3_column_int64(stmt, 2));
    }
    if (rc != SQLITE_DONE)
        connection.fail();
    if (!category && rows.count() > 1)
        sortByCollation(rows);
    return rows;
}

const DiscColumn* categoryColumn(const QString& categoryWord) {
    if (categoryWord.isEmpty())
        return nullptr;
    if (const DiscField* field = categoryField(categoryWord))
        return &discColumn(*field->member);
    throw DbError(QStringLiteral("There is no category %1.").arg(categoryWord));
}
