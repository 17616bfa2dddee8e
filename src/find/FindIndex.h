#pragma once

#include "CollectionTexts.h"
#include "FindQuery.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <future>
#include <unordered_set>
#include <vector>

class Collection;
class Connection;

// The searchable texts of a collection's DVDs, kept in memory, folded once.
// They are read from the file on a thread of their own once asked for (or at
// the first refresh); afterwards the DVDs the collection announces as
// added, changed or deleted are noted and read again at the next refresh,
// and a change by another program (or a collection replaced) reads
// everything anew.
class FindIndex {
public:
    FindIndex() = default;
    ~FindIndex();
    FindIndex(const FindIndex&) = delete;
    FindIndex& operator=(const FindIndex&) = delete;

    // Follows this collection from now on (null: none); nothing is read yet.
    void attach(Collection* collection);
    bool isLoaded() const { return m_loaded; }
    // Starts reading the file in the background, unless read or being read.
    void startReading();
    // Brings the index up to the file; true when anything in it changed.
    bool refresh();
    // Positions of the entries that hold every term, in entry order; with
    // candidates, only those positions are looked at.
    std::vector<int> match(const FindQuery& query,
                           const std::vector<int>* candidates = nullptr) const;
    const FindEntry& entry(int position) const { return m_texts.entries[size_t(position)]; }
    int discCount() const { return m_discCount; }

private:
    void noteWrite(qint32 id);
    void noteReplaced();
    void adopt(CollectionTexts texts);
    void reread(qint32 id);
    void forget();
    // The names of a category field's lookup list; null for another field.
    const QHash<qint32, std::string>* namesOf(FindField field) const;

    Connection* m_connection = nullptr;
    QList<QMetaObject::Connection> m_listening;
    bool m_loaded = false;
    bool m_readAll = false;
    qint64 m_stamp = 0;
    std::future<CollectionTexts> m_reading;
    CollectionTexts m_texts;
    QHash<qint32, int> m_positionOf;
    int m_discCount = 0;
    std::unordered_set<qint32> m_written;
};
