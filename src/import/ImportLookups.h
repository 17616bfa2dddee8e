#pragma once

#include "LookupMatching.h"

#include <QHash>

class Connection;

// The collection's lookup lists by the Discs column they fill ("lngGenre"...).
QHash<QString, QVector<LookupEntry>> collectionLookups(Connection& connection);

// Finds or adds the lookup names an import brings. Reads the lists as they
// are inside the import's transaction; names added are found again by later
// rows. Database failures throw DbError (the writer catches them).
class LookupNames {
public:
    explicit LookupNames(Connection& connection);
    // The id of the name in the list filled by the column, or 0.
    qint32 find(const QString& column, const QString& name) const;
    // The id of the name, added to the list when it is not there yet.
    qint32 findOrAdd(const QString& column, const QString& name);

private:
    Connection& m_connection;
    QHash<QString, LookupList> m_lists;
};
