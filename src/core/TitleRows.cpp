#include "TitleRows.h"

#include "Connection.h"
#include "DbError.h"
#include "DiscColumns.h"
#include "TitleCollation.h"

#include <sqlite3.h>
#include <string>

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

// The rows of one title, which the file lists together.
struct TitleRun {
    int first = 0;
    int count = 0;
};

// The file orders text by code points; people expect the order of their
// language. Equal titles stand together, so only one of each is put in order
// and its rows follow it as they came (by id), which is the order a stable
// sort of every row would give.
void sortByCollation(TitleRows& rows, const std::vector<TitleRun>& runs) {
    QStringList distinct;
    distinct.reserve(qsizetype(runs.size()));
    for (const TitleRun& run : runs)
        distinct.append(rows.titles.at(run.first));
    const QVector<int> order = collatedOrder(distinct);
    TitleRows sorted;
    sorted.ids.reserve(rows.ids.size());
    sorted.titles.reserve(rows.titles.size());
    for (int index : order) {
        const TitleRun& run = runs[size_t(index)];
        for (int row = run.first; row < run.first + run.count; ++row) {
            sorted.ids.push_back(rows.ids[size_t(row)]);
            sorted.titles.append(std::move(rows.titles[row]));
        }
    }
    rows = std::move(sorted);
}

// Reads each title once per run of equal titles: the rows of a run share its text.
class TitleReader {
public:
    void read(sqlite3_stmt* stmt, int column, TitleRows& rows) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        const int size = sqlite3_column_bytes(stmt, column);
        const QByteArrayView bytes(text, size);
        if (m_runs.empty() || bytes != QByteArrayView(m_last)) {
            m_last.assign(text, text + size);
            m_runs.push_back({int(rows.titles.size()), 0});
            rows.titles.append(QString::fromUtf8(bytes));
        } else {
            rows.titles.append(rows.titles.constLast());
        }
        ++m_runs.back().count;
    }
    const std::vector<TitleRun>& runs() const { return m_runs; }

private:
    std::string m_last;
    std::vector<TitleRun> m_runs;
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
        sortByCollation(rows, titles.runs());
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
