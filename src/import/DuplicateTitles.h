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
    // Reads the collection's DVDs; a failure throws DbError.
    void load(Connection& connection);
    bool contains(const QString& title, double movieYear) const;
    void add(const QString& title, double movieYear);

private:
    QMultiHash<QString, int> m_years; // by title key; 0: no year
};
