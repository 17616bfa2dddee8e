/*
 * Finds the titles an import would add twice. startLoading and repeated loadSome calls read every
 * title of Discs with its rowid, grouped by a normalised key. find checks a title against the
 * collection and against the DVDs that add has noted in this import. A key's movie years are
 * fetched from the database only the first time find meets that key. The maps are keyed by views
 * into strings pooled in m_keys.
 */
#include "DuplicateTitles.h"

#include "Connection.h"
#include "DateValue.h"

#include <algorithm>

namespace {
int yearOf(double movieYear) {
    // A year of 0 means none and stays 0, which find matches with any year.
    return movieYear == 0 ? 0 : yearOfDateValue(movieYear);
}
} // namespace

// Example: " Amélie " is trimmed, decomposed into e plus a combining accent, stripped of the
// accent and case-folded to "amelie"; for ASCII, lowering gives the same result as folding.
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

void DuplicateTitles::clear() {
    // The connection is kept; only the loaded and added titles go.
    m_loading.reset();
    m_yearOfRow.reset();
    m_years = {};
    m_rows = {};
    m_added = {};
    m_keys.clear();
}

void DuplicateTitles::startLoading(Connection& connection) {
    m_connection = &connection;
    m_yearOfRow.reset();
    m_loading =
        std::make_unique<RowReader>(connection, QStringLiteral("SELECT strTitle, rowid FROM Discs"));
}

bool DuplicateTitles::loadSome(int rowCount) {
    // Without a load under way there is nothing left to read, so loading counts as done.
    if (!m_loading)
        return true;
    // At most rowCount titles per call; true once every row is read, false while some remain.
    for (int i = 0; i < rowCount; ++i) {
        if (!m_loading->next()) {
            m_loading.reset();
            return true;
        }
        rowsOf(titleKey(m_loading->value(0).toString())).append(m_loading->integerValue(1));
    }
    return false;
}

int DuplicateTitles::find(const QString& title, double movieYear) {
    const QString key = titleKey(title);
    // The first find of a key moves its rows from m_rows to years in m_years.
    if (m_rows.contains(key))
        readYears(key);
    const int year = yearOf(movieYear);
    // Example: a title of 1999 matches a collection title of 1999 or of no year, but not one of
    // 2000.
    const auto sameYear = [year](int other) { return other == 0 || year == 0 || other == year; };
    const auto years = m_years.constFind(key);
    if (years != m_years.cend() && std::any_of(years->cbegin(), years->cend(), sameYear))
        return kInCollection;
    const auto added = m_added.constFind(key);
    if (added == m_added.cend())
        return kNone;
    // The line of the earliest added DVD with a matching year is returned.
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
    // A missing key gets an empty entry under a newly pooled copy of the key.
    return years != m_years.end() ? *years : m_years[m_keys.add(key)];
}

QVarLengthArray<qint64, 1>& DuplicateTitles::rowsOf(QStringView key) {
    const auto rows = m_rows.find(key);
    return rows != m_rows.end() ? *rows : m_rows[m_keys.add(key)];
}

// Each read ends at once, so that the statement never keeps the file's read lock.
void DuplicateTitles::readYears(QStringView key) {
    if (!m_yearOfRow)
        m_yearOfRow = std::make_unique<RowReader>(
            *m_connection, QStringLiteral("SELECT datMovieYear FROM Discs WHERE rowid = ?"));
    // Taken by value, since the key's entry is removed once its years are read.
    const QVarLengthArray<qint64, 1> rows = m_rows.value(key);
    QVarLengthArray<int, 2>& years = yearsOf(key);
    for (const qint64 row : rows) {
        m_yearOfRow->bind(1, row);
        // A row no longer found is reported through the connection's fail and counted as having no
        // year.
        const bool found = m_yearOfRow->next();
        const double year = found ? m_yearOfRow->doubleValue(0) : 0;
        m_yearOfRow->restart();
        if (!found)
            m_connection->fail();
        years.append(yearOf(year));
    }
    // Removed so that each key's years are read from the database only once.
    m_rows.remove(key);
}
