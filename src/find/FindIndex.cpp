/*
 * Keeps a collection's searchable texts in memory and finds DVDs in them. attach hooks the
 * collection's signals so that each added, removed or changed DVD only notes its id, and a
 * replaced collection flags a full read. startReading runs readCollectionTexts on a worker thread;
 * refresh takes that result, then reads everything again when flagged, when nothing is loaded or
 * when the data version moved past the stamp, and otherwise rereads only the noted ids. match
 * works out each term's lookup ids once, then tests every entry, or only the given candidates,
 * against all terms.
 */
#include "FindIndex.h"

#include "Collection.h"
#include "Connection.h"

#include <cstring>
#include <sqlite3.h>

namespace {
// Beyond this many DVDs written since the last refresh, reading all is quicker.
constexpr size_t kMostRereads = 2000;

// The words typed are short and most texts short too: memchr for the first
// byte and a compare of the rest beat memmem, which prepares each call for a
// long search.
bool holds(std::string_view text, const std::string& word) {
    // An empty word is found in every text, as std::string::find would find it.
    if (word.empty())
        return true;
    // This also keeps the subtraction below from wrapping, as for a 3-byte word in a 2-byte text.
    if (word.size() > text.size())
        return false;
    const char* at = text.data();
    // The last offset where the word still fits: for a 10-byte text and a 3-byte word it is offset
    // 7.
    const char* const last = text.data() + (text.size() - word.size());
    const char first = word.front();
    const size_t rest = word.size() - 1;
    while (at <= last) {
        // memchr looks no further than last, so a hit on the first byte always leaves room to
        // compare the rest of the word.
        at = static_cast<const char*>(std::memchr(at, first, size_t(last - at) + 1));
        if (!at)
            return false;
        if (std::memcmp(at + 1, word.data() + 1, rest) == 0)
            return true;
        // Steps past a false hit so that memchr does not find the same byte again.
        ++at;
    }
    return false;
}

// ends holds each field's end offset in the shared text. Field 0 starts at begin and each later
// field one byte after the previous end: with begin 100 and ends[0] 105, the title is bytes 100 to
// 104 and the director starts at 106.
std::string_view segment(const std::string& text, const FindEntry& entry, int field) {
    const uint32_t begin = field == 0 ? entry.begin : entry.ends[field - 1] + 1;
    return std::string_view(text).substr(begin, entry.ends[field] - begin);
}

std::string_view wholeText(const std::string& text, const FindEntry& entry) {
    // All five fields with the bytes between them, up to and including the byte at ends[4].
    return std::string_view(text).substr(entry.begin, entry.ends[4] + 1 - entry.begin);
}

// The ids of a lookup list whose names hold the word.
std::vector<qint32> idsNaming(const QHash<qint32, std::string>& names, const std::string& word) {
    std::vector<qint32> ids;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (holds(it.value(), word))
            ids.push_back(it.key());
    return ids;
}

// A linear scan; the prepared ids come in hash order, unsorted.
bool among(const std::vector<qint32>& ids, qint32 id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A term with the lookup ids it accepts worked out once for every DVD; for
// a word asking for no category, the ids it refuses (every named one).
struct PreparedTerm {
    // Points into the query's terms, so a prepared term must not outlive the query it came from.
    const FindTerm* term;
    std::vector<qint32> ids;
};

// A containing word takes the names that hold it, an exact term the names equal to its value, and
// a none term every id in the list, which inCategory then refuses. For example, genre:dra takes
// the ids of every genre whose folded name holds "dra".
std::vector<qint32> idsNamed(const QHash<qint32, std::string>& names, const FindTerm& term) {
    if (!term.none && !term.exact)
        return idsNaming(names, term.value);
    std::vector<qint32> ids;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (term.none || it.value() == term.value)
            ids.push_back(it.key());
    return ids;
}

bool inCategory(const PreparedTerm& prepared, qint32 id) {
    // An id of 0 or below counts as no category, so genre:none finds a DVD whose genre is 0.
    const bool named = id > 0 && among(prepared.ids, id);
    return prepared.term->none ? !named : named;
}

bool withinRange(const FindTerm& term, int value) {
    return value >= term.yearFrom && value <= term.yearTo;
}

bool holdsTerm(const std::string& text, const FindEntry& entry, const PreparedTerm& prepared) {
    const FindTerm& term = *prepared.term;
    switch (term.field) {
    case FindField::AnyText:
        return holds(wholeText(text, entry), term.value);
    case FindField::Title:
        return holds(segment(text, entry, 0), term.value);
    case FindField::Director:
        return holds(segment(text, entry, 1), term.value);
    case FindField::Studio:
        return holds(segment(text, entry, 2), term.value);
    case FindField::Location:
        // With none or an exact name, only the current location's id is compared. Otherwise a DVD
        // also matches when the text of field 3 holds the word.
        if (term.none || term.exact)
            return inCategory(prepared, entry.currentLocation);
        return among(prepared.ids, entry.currentLocation) ||
               holds(segment(text, entry, 3), term.value);
    case FindField::Genre:
        return inCategory(prepared, entry.genre);
    case FindField::Region:
        return inCategory(prepared, entry.region);
    case FindField::Rating:
        return inCategory(prepared, entry.rating);
    case FindField::CaseType:
        return inCategory(prepared, entry.caseType);
    case FindField::Year:
        // A year or purchase year of 0 counts as unset and lies in no range, so year:0 finds
        // nothing. A review has no such check, so review:0 finds the DVDs reviewed 0.
        return entry.year != 0 && withinRange(term, entry.year);
    case FindField::Review:
        return withinRange(term, entry.review);
    case FindField::Bought:
        return entry.bought != 0 && withinRange(term, entry.bought);
    case FindField::Lent:
    case FindField::Borrower:
    case FindField::Overdue:
    case FindField::Wanted:
        return holdsLoanTerm(entry.loans, term);
    }
    return false;
}
} // namespace

// Disconnects the lambdas that capture this, and waits for any read under way, before the members
// go.
FindIndex::~FindIndex() {
    attach(nullptr);
}

void FindIndex::attach(Collection* collection) {
    // The previous collection's writes must stop reaching this index before another is followed.
    for (const QMetaObject::Connection& listening : std::as_const(m_listening))
        QObject::disconnect(listening);
    m_listening.clear();
    m_connection = collection ? &collection->connection() : nullptr;
    // Waits for any read of the previous file and drops everything read from it.
    forget();
    if (!collection)
        return;
    // A signal only notes the id; the DVD is read again at the next refresh.
    const auto write = [this](qint32 id) { noteWrite(id); };
    m_listening << QObject::connect(collection, &Collection::discAdded, write)
                << QObject::connect(collection, &Collection::discRemoved, write)
                << QObject::connect(collection, &Collection::discChanged,
                                    [write](qint32 id, const QStringList&) { write(id); })
                << QObject::connect(collection, &Collection::replaced,
                                    [this] { noteReplaced(); });
}

void FindIndex::forget() {
    // The result of a read under way is waited for and then thrown away, never adopted.
    if (m_reading.valid())
        m_reading.wait();
    m_reading = {};
    m_loaded = false;
    m_readAll = false;
    m_texts = CollectionTexts();
    m_positionOf.clear();
    m_written.clear();
    m_discCount = 0;
}

void FindIndex::noteWrite(qint32 id) {
    // Before anything is loaded or being read, the first full read will see the write anyway. Once
    // a full read is flagged, single ids add nothing.
    const bool following = m_loaded || m_reading.valid();
    if (!following || m_readAll)
        return;
    m_written.insert(id);
    // The 2001st distinct id noted turns the pile into one full read.
    if (m_written.size() > kMostRereads) {
        m_readAll = true;
        m_written.clear();
    }
}

void FindIndex::noteReplaced() {
    if (m_loaded || m_reading.valid()) {
        m_readAll = true;
        m_written.clear();
    }
}

void FindIndex::startReading() {
    // Does nothing when already loaded or reading, or when no open connection is attached.
    if (m_loaded || m_reading.valid() || !m_connection || !m_connection->isOpen())
        return;
    // The stamp is taken before the read starts, so a version that differs at refresh forces a
    // full read.
    m_stamp = m_connection->dataVersion();
    // The worker is given only the path, so it reads without going through m_connection.
    m_reading = std::async(std::launch::async, readCollectionTexts, m_connection->path());
}

bool FindIndex::refresh() {
    if (!m_connection || !m_connection->isOpen())
        return false;
    bool changed = false;
    if (m_reading.valid()) {
        // get blocks until the background read ends. Its result is adopted even if a full read
        // follows just after.
        adopt(m_reading.get());
        changed = true;
    }
    // A full read happens when nothing is loaded (a read whose result says it failed leaves
    // m_loaded false), when one is flagged, or when the data version moved.
    if (!m_loaded || m_readAll || m_connection->dataVersion() != m_stamp) {
        m_stamp = m_connection->dataVersion();
        m_written.clear();
        m_readAll = false;
        adopt(readCollectionTexts(m_connection->path()));
        return true;
    }
    // Written while being read or since: read again whatever the texts hold of them.
    for (qint32 id : m_written)
        reread(id);
    changed = changed || !m_written.empty();
    m_written.clear();
    return changed;
}

void FindIndex::adopt(CollectionTexts texts) {
    m_texts = std::move(texts);
    m_positionOf.clear();
    m_positionOf.reserve(qsizetype(m_texts.entries.size()));
    for (size_t i = 0; i < m_texts.entries.size(); ++i)
        m_positionOf.insert(m_texts.entries[i].id, int(i));
    m_discCount = int(m_texts.entries.size());
    // A failed read leaves m_loaded false, so the next refresh tries again.
    m_loaded = m_texts.read;
}

void FindIndex::reread(qint32 id) {
    sqlite3_stmt* stmt = m_connection->cachedStatement(QString::fromLatin1(kFindColumns) +
                                                       QStringLiteral(" WHERE lngID=?"));
    // Resets the cached statement when the scope ends, so that it can be used again.
    const StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, id);
    const bool found = sqlite3_step(stmt) == SQLITE_ROW;
    auto& entries = m_texts.entries;
    const int position = m_positionOf.value(id, -1);
    if (position >= 0) {
        FindEntry& entry = entries[size_t(position)];
        // The count follows each switch: a DVD deleted drops it by one, and the same id found
        // again raises it.
        if (!entry.removed && !found)
            --m_discCount;
        if (entry.removed && found)
            ++m_discCount;
        if (found) {
            entry = readEntry(stmt, m_texts.text);
        } else {
            // A removed placeholder keeps the slot with its id, so other entries' positions do not
            // shift until the next full read.
            entry = FindEntry();
            entry.id = id;
            entry.removed = true;
        }
    } else if (found) {
        m_positionOf.insert(id, int(entries.size()));
        entries.push_back(readEntry(stmt, m_texts.text));
        ++m_discCount;
    }
}

const QHash<qint32, std::string>* FindIndex::namesOf(FindField field) const {
    switch (field) {
    case FindField::Genre:
        return &m_texts.genres;
    case FindField::Region:
        return &m_texts.regions;
    case FindField::Rating:
        return &m_texts.ratings;
    case FindField::Location:
        return &m_texts.locations;
    case FindField::CaseType:
        return &m_texts.caseTypes;
    default:
        return nullptr;
    }
}

std::vector<int> FindIndex::match(const FindQuery& query,
                                  const std::vector<int>* candidates) const {
    // The lookup ids are worked out once per query rather than once per entry.
    std::vector<PreparedTerm> terms;
    for (const FindTerm& term : query.terms) {
        PreparedTerm prepared{&term, {}};
        if (const QHash<qint32, std::string>* names = namesOf(term.field))
            prepared.ids = idsNamed(*names, term);
        terms.push_back(std::move(prepared));
    }
    const auto matches = [&](int position) {
        const FindEntry& entry = m_texts.entries[size_t(position)];
        // Removed placeholders never match, whatever the terms.
        if (entry.removed)
            return false;
        // Every term must hold; the first one that fails ends the test.
        for (const PreparedTerm& term : terms)
            if (!holdsTerm(m_texts.text, entry, term))
                return false;
        return true;
    };
    std::vector<int> found;
    // Candidates are tested in the order given, and the result keeps that order.
    if (candidates) {
        for (int position : *candidates)
            if (matches(position))
                found.push_back(position);
    } else {
        for (int position = 0; position < int(m_texts.entries.size()); ++position)
            if (matches(position))
                found.push_back(position);
    }
    return found;
}
