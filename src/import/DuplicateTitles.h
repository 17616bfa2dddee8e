#pragma once

#include "RowReader.h"
#include "TextPool.h"

#include <QHash>
#include <QString>
#include <QVarLengthArray>
#include <memory>

class Connection;

// A title reduced for finding the same DVD twice: blanks around it
// removed, case folded and accents dropped ("  Amélie " and "AMELIE" match).
QString titleKey(const QString& title);

// The titles and film years of the DVDs in the collection, and of those an
// import adds. A DVD is the same as one already there when the titles match
// and, where both have a year, the years do too.
class DuplicateTitles {
public:
    DuplicateTitles() = default;
    DuplicateTitles(const DuplicateTitles&) = delete;
    DuplicateTitles& operator=(const DuplicateTitles&) = delete;

    // Reads the collection's titles, from an index where there is one: each
    // DVD's row fills a page of its own, so reading every row for its year
    // would read the whole file. The year of a DVD already there is read
    // when its title first matches. Read a part at a time (loadSome: true
    // once all are read), a large collection does not hold the window.
    // Failures throw DbError.
    void startLoading(Connection& connection);
    bool loadSome(int rowCount);
    static constexpr int kNone = 0;
    static constexpr int kInCollection = -1;
    // Whether a DVD of the title and year is in the collection
    // (kInCollection), was added from the file (the line it was added from)
    // or is not there (kNone).
    int find(const QString& title, double movieYear);
    // A DVD added from the given line of the file.
    void add(const QString& title, double movieYear, int line);
    // Lets every title go (a large collection's take a while to free).
    void clear();

private:
    void readYears(QStringView key);
    QVarLengthArray<int, 2>& yearsOf(QStringView key);
    QStringView pooled(QStringView key);
    QVarLengthArray<qint64, 1>& rowsOf(QStringView key);

    Connection* m_connection = nullptr;
    std::unique_ptr<RowReader> m_loading;
    std::unique_ptr<RowReader> m_yearOfRow;
    // The keys live in m_keys, and a title's few values in its hash entry:
    // a hash of the whole collection's titles is freed without freeing each.
    TextPool m_keys;
    QHash<QStringView, QVarLengthArray<int, 2>> m_years;   // by title key; 0: no year
    QHash<QStringView, QVarLengthArray<qint64, 1>> m_rows; // DVDs whose year is not read yet
    struct Added {
        int year; // 0: no year
        int line;
    };
    QHash<QStringView, QVarLengthArray<Added, 1>> m_added; // by title key, from the file
};
