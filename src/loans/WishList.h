#pragma once

#include <QSet>
#include <QString>

class Connection;

// Which DVDs are wanted rather than owned: a DVD is owned unless the wish
// list holds it.
class WishList {
public:
    explicit WishList(Connection& connection) : m_connection(connection) {}

    bool isWanted(qint32 discId);
    QSet<qint32> wantedDiscs();
    // Marks the DVD wanted or owned, when the file holds it as `before`
    // (refused as changed by another program otherwise). Nothing is written
    // when it already is.
    void setWanted(qint32 discId, bool before, bool wanted);

private:
    Connection& m_connection;
};

// The SQL condition that holds for the DVDs owned, on a query of the Discs
// table (whose id column is lngID): the statistics' costs and printing count
// only these unless the user chooses the wanted ones too.
QString ownedDiscsCondition();
