#include "DuplicateTitles.h"

#include "Connection.h"
#include "DateValue.h"

#include <algorithm>
#include <sqlite3.h>

namespace {
int yearOf(double movieYear) {
    return movieYear == 0 ? 0 : yearOfDateValue(movieYear);
}
} // namespace

QString titleKey(const QString& title) {
    // Plain ASCII, the common case, has nothing to decompose.
    const bool ascii =
        std::all_of(title.cbegin(), title.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return title.trimmed().toLower();
    const QString decomposed = title.trimmed().normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            key.append(c);
    return key.toCaseFolded();
}

DuplicateTitles::~DuplicateTitles() {
    sqlite3_finalize(m_loading);
}

void DuplicateTitles::clear() {
    sqlite3_finalize(m_loading);
    m_loading = nullptr;
    m_years = {};
    m_rows = {};
    m_added = {};
    m_keys.clear();
}

void DuplicateTitles::startLoading(Connection& connection) {
    m_connection = &connection;
    sqlite3_finalize(m_loading);
    m_loading = connection.prepare(QStringLiteral("SELECT strTitle, rowid FROM Discs"));
}

bool DuplicateTitles::loadSome(int rowCount) {
    if (!m_loading)
        return true;
    int rc = SQLITE_ROW;
    for (int i = 0; i < rowCount && (rc = sqlite3_step(m_loading)) == SQLITE_ROW; ++i)
        rowsOf(titleKey(Connection::columnValue(m_loading, 0).toString()))
            .append(sqlite3_column_int64(m_loading, 1));
    if (rc == SQLITE_ROW)
        return false;
    sqlite3_finalize(m_loading);
    m_loading = nullptr;
    if (rc != SQLITE_DONE)
        m_connection->fail();
    return true;
}

int DuplicateTitles::find(const QString& title, double movieYear) {
    const QString key = titleKey(title);
    if (m_rows.contains(key))
        readYears(key);
    const int year = yearOf(movieYear);
    const auto sameYear = [year](int other) { return other == 0 || year == 0 || other == year; };
    const auto years = m_years.constFind(key);
    if (years != m_years.cend() && std::any_of(years->cbegin(), years->cend(), sameYear))
        return kInCollection;
    const auto added = m_added.constFind(key);
    if (added == m_added.cend())
        return kNone;
    for (const Added& dvd : *added)
        if (sameYear(dvd.year))
            return dvd.line;
    return kNone;
}

void DuplicateTitles::add(const QString& title, double movieYear, int line) {
    const QString key = titleKey(title);
    auto added = m_added.find(key);
    if (added == m_added.end())
        added = m_added.insert(pooled(key), {});
    added->append({yearOf(movieYear), line});
}

QStringView DuplicateTitles::pooled(QStringView key) {
    const auto years = m_years.constFind(key);
    if (years != m_years.cend())
        return years.key();
    return m_keys.add(key);
}

// The entry of the key, made with a pooled copy of it when there is none.
QVarLengthArray<int, 2>& DuplicateTitles::yearsOf(QStringView key) {
    const auto years = m_years.find(key);
    return years != m_years.end() ? *years : m_years[m_keys.add(key)];
}

QVarLengthArray<qint64, 1>& DuplicateTitles::rowsOf(QStringView key) {
    const auto rows = m_rows.find(key);
    return rows != m_rows.end() ? *rows : m_rows[m_keys.add(key)];
}

void DuplicateTitles::readYears(QStringView key) {
    sqlite3_stmt* stmt = m_connection->cachedStatement(
        QStringLiteral("SELECT datMovieYear FROM Discs WHERE rowid = ?"));
    const QVarLengthArray<qint64, 1> rows = m_rows.value(key);
    QVarLengthArray<int, 2>& years = yearsOf(key);
    for (const qint64 row : rows) {
        const StatementReset reset(stmt);
        sqlite3_bind_int64(stmt, 1, row);
        if (sqlite3_step(stmt) != SQLITE_ROW)
            m_connection->fail();
        years.append(yearOf(sqlite3_column_double(stmt, 0)));
    }
    m_rows.remove(key);
}
