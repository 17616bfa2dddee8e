#pragma once

#include <QHash>
#include <QString>

class Connection;

// A title reduced for finding the same DVD twice: blanks around it
// removed, case folded and accents dropped ("  Amélie " and "AMELIE" match).
QString titleKey(const QString& title);

// The titles and film years of the DVDs in the collection, and of those an
// import adds. A DVD is the same as one already there when the titles match
// and, where both have a year, the years do too.
class DuplicateTitles {
public:
    // Reads the collection's titles, from an index where there is one: each
    // DVD's row fills a page of its own, so reading every row for its year
    // would read the whole file. The year of a DVD already there is read
    // when its title first matches. Failures throw DbError.
    void load(Connection& connection);
    bool contains(const QString& title, double movieYear);
    void add(const QString& title, double movieYear);

private:
    void readYears(const QString& key);

    Connection* m_connection = nullptr;
    QMultiHash<QString, int> m_years;   // by title key; 0: no year
    QMultiHash<QString, qint64> m_rows; // DVDs whose year is not read yet, by title key
};
