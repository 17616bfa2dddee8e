#pragma once

#include "AccessDatabase.h"
#include "LookupMatching.h"

// The lookup tables of a collection, with their id and name columns.
struct ReelboxLookupTable {
    QString table;      // "Genres"
    QString idColumn;   // "lngGenre", also the column of Discs that refers to it
    QString nameColumn; // "strGenre"
};
const QVector<ReelboxLookupTable>& reelboxLookupTables();

// Whether the database is a collection in the older Access layout: a table
// Discs with every column of today's (the pictures and the summary, which
// the oldest files lack, aside) and the five lookup tables. Else missing
// names what is not there.
bool hasReelboxLayout(AccessDatabase& database, QStringList* missing = nullptr);

// The (id, name) rows of a lookup table of such a database.
QVector<LookupEntry> readReelboxLookup(AccessDatabase& database, const ReelboxLookupTable& table);
