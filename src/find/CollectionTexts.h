#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3_stmt;

// One DVD as the find sees it: its texts folded, its categories and year.
struct FindEntry {
    qint32 id = 0;
    bool removed = false;
    // Title, director, studio, location purchased and summary, each ended by
    // a separator no folded word holds, so a word never spans two of them.
    std::string text;
    uint32_t ends[4] = {}; // the ends of title, director, studio and location purchased
    qint32 genre = 0, region = 0, rating = 0, currentLocation = 0;
    int year = 0; // 0: not set
};

// Everything the find reads from a collection.
struct CollectionTexts {
    bool blnRead = false;
    std::vector<FindEntry> entries; // by id
    // Folded names of each lookup list, by id.
    QHash<qint32, std::string> genres, regions, ratings, locations;
};

// The columns an entry is read from, in the order readEntry takes them.
extern const char* const kFindColumns;
FindEntry readEntry(sqlite3_stmt* stmt);

// Reads a collection's texts on a read-only connection of its own, a slice
// of rows at a time so that the program's writes never wait long for it.
// Safe to run on another thread; blnRead is false when the file cannot be read.
CollectionTexts readCollectionTexts(const QString& strPath);
