#pragma once

#include "LoanFindFacts.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3_stmt;

// One DVD as the find sees it: where its folded texts lie in the collection's
// text buffer, its categories and year.
struct FindEntry {
    qint32 id = 0;
    bool removed = false;
    // Title, director, studio, location purchased and summary lie one after
    // another from begin, each ended by a separator no folded word holds, so
    // a word never spans two of them.
    uint32_t begin = 0;
    uint32_t ends[5] = {}; // the ends of title, director, studio, location purchased and summary
    qint32 genre = 0, region = 0, rating = 0, currentLocation = 0;
    int year = 0; // 0: not set
    qint32 caseType = 0;
    int review = 0;
    int bought = 0; // the year of purchase, 0: not set
    LoanFindFacts loans;
};

// Everything the find reads from a collection.
struct CollectionTexts {
    bool read = false;
    std::vector<FindEntry> entries; // by id
    // The folded texts of every entry in one UTF-8 buffer; an entry read
    // again puts its texts at the end, leaving its old ones unused.
    std::string text;
    // Folded names of each lookup list, by id.
    QHash<qint32, std::string> genres, regions, ratings, locations, caseTypes;
};

// The columns an entry is read from, in the order readEntry takes them.
extern const char* const kFindColumns;
// Appends the row's folded texts to the buffer.
FindEntry readEntry(sqlite3_stmt* stmt, std::string& text);

// Reads a collection's texts on a read-only connection of its own, a slice
// of rows at a time so that the program's writes never wait long for it.
// Safe to run on another thread; read stays false when the file cannot be read.
CollectionTexts readCollectionTexts(const QString& path);
