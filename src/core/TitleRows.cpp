#include "TitleRows.h"

#include "Connection.h"
#include "DbError.h"
#include "DiscColumns.h"
#include "TitleCollation.h"

#include <sqlite3.h>

namespace {
QString selectSql(const DiscColumn* category) {
    const QString id = Connection::quotedName(discColumn(&DiscValues::lngID).name);
    const QString title = Connection::quotedName(discColumn(&DiscValues::strTitle).name);
    const QString table = Connection::quotedName(discsTable());
    if (!category)
        return QStringLiteral("SELECT %1,%2 FROM %3 ORDER BY %2,%1").arg(id, title, table);
    const QString word = Connection::quotedName(category->name);
    return QStringLiteral("SELECT %1,%2,%3 FROM %4 ORDER BY %3,%2,%1").arg(id, title, word, table);
}

// The file orders text by code points; people expect the order of their language.
void sortByCollation(TitleRows& rows) {
    const QVector<int> order = collatedOrder(rows.titles);
    TitleRows sorted;
    sorted.ids.reserve(rows.ids.size());
    sorted.titles.reserve(rows.titles.size());
    for (int row : order) {
        sorted.ids.push_back(rows.ids[size_t(row)]);
        sorted.titles.append(std::move(rows.titles[row]));
    }
    rows = std::move(sorted);
}
} // namespace

TitleRows readTitleRows(Connection& connection, const DiscColumn* category) {
    sqlite3_stmt* stmt = connection.cachedStatement(selectSql(category));
    const StatementReset reset(stmt);
    TitleRows rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        rows.ids.push_back(qint32(sqlite3_column_int64(stmt, 0)));
        rows.titles.append(Connection::columnValue(stmt, 1).toString());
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
    const QString name = QStringLiteral("lng") + categoryWord;
    for (const DiscColumn& column : discColumns())
        if (column.name == name)
            return &column;
    throw DbError(QStringLiteral("There is no category %1.").arg(categoryWord));
}
