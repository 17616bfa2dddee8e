#pragma once

#include "FindQuery.h"

#include <QHash>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

class Connection;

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

// The searchable texts of a collection's DVDs, kept in memory, folded once.
// It is read from the collection when first needed; afterwards the DVDs the
// program adds, changes or deletes through its connection are noted as they
// are written and read again at the next refresh, and a change by another
// program reads everything anew.
class FindIndex {
public:
    FindIndex() = default;
    ~FindIndex();
    FindIndex(const FindIndex&) = delete;
    FindIndex& operator=(const FindIndex&) = delete;

    // Follows this connection from now on (null: none); nothing is read yet.
    void attach(Connection* connection);
    bool isLoaded() const { return m_blnLoaded; }
    // Brings the index up to the file; true when anything in it changed.
    bool refresh();
    // Positions of the entries that hold every term, in entry order; with
    // candidates, only those positions are looked at.
    std::vector<int> match(const FindQuery& query,
                           const std::vector<int>* candidates = nullptr) const;
    const FindEntry& entry(int position) const { return m_entries[size_t(position)]; }
    int discCount() const { return m_intDiscCount; }

private:
    static void noteWrite(void* self, int operation, const char* database, const char* table,
                          long long rowID);
    void loadAll();
    void loadLookups();
    void reread(qint32 id);
    void forget();

    Connection* m_connection = nullptr;
    bool m_blnLoaded = false;
    bool m_blnReadAll = false;
    qint64 m_lngStamp = 0;
    std::vector<FindEntry> m_entries;
    QHash<qint32, int> m_positionOf;
    int m_intDiscCount = 0;
    std::unordered_set<qint32> m_written;
    // Folded names of each lookup list, by id.
    QHash<qint32, std::string> m_genres, m_regions, m_ratings, m_locations;
};
