#include "FindIndex.h"

#include "Connection.h"
#include "DateValue.h"
#include "FoldedText.h"
#include "RowReader.h"

#include <cstring>
#include <sqlite3.h>

namespace {
const QString kDiscColumns = QStringLiteral(
    "SELECT lngID,strTitle,strDirector,strStudio,strLocationPurchased,memSummary,lngGenre,"
    "lngRegion,lngRating,lngCurrentLocation,datMovieYear FROM Discs");
constexpr char kSeparator = '\x1f';
// Beyond this many DVDs written since the last refresh, reading all is quicker.
constexpr size_t kMostRereads = 2000;

FindEntry readEntry(const RowReader& row) {
    FindEntry entry;
    entry.id = qint32(row.integerValue(0));
    for (int i = 0; i < 5; ++i) {
        const QByteArrayView utf8 = row.utf8Value(1 + i);
        entry.text += foldedUtf8(utf8.data(), utf8.size());
        if (i < 4)
            entry.ends[i] = uint32_t(entry.text.size());
        entry.text += kSeparator;
    }
    entry.genre = qint32(row.integerValue(6));
    entry.region = qint32(row.integerValue(7));
    entry.rating = qint32(row.integerValue(8));
    entry.currentLocation = qint32(row.integerValue(9));
    const double datYear = row.doubleValue(10);
    entry.year = datYear == 0 ? 0 : yearOfDateValue(datYear);
    return entry;
}

bool holds(std::string_view text, const std::string& word) {
    return memmem(text.data(), text.size(), word.data(), word.size()) != nullptr;
}

std::string_view segment(const FindEntry& entry, int field) {
    const uint32_t begin = field == 0 ? 0 : entry.ends[field - 1] + 1;
    return std::string_view(entry.text).substr(begin, entry.ends[field] - begin);
}

// The ids of a lookup list whose names hold the word.
std::vector<qint32> idsNaming(const QHash<qint32, std::string>& names, const std::string& word) {
    std::vector<qint32> ids;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (holds(it.value(), word))
            ids.push_back(it.key());
    return ids;
}

bool among(const std::vector<qint32>& ids, qint32 id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A term with the lookup ids it accepts worked out once for every DVD.
struct PreparedTerm {
    const FindTerm* term;
    std::vector<qint32> ids;
};

bool holdsTerm(const FindEntry& entry, const PreparedTerm& prepared) {
    const FindTerm& term = *prepared.term;
    switch (term.field) {
    case FindField::AnyText:
        return holds(entry.text, term.value);
    case FindField::Title:
        return holds(segment(entry, 0), term.value);
    case FindField::Director:
        return holds(segment(entry, 1), term.value);
    case FindField::Studio:
        return holds(segment(entry, 2), term.value);
    case FindField::Location:
        return among(prepared.ids, entry.currentLocation) || holds(segment(entry, 3), term.value);
    case FindField::Genre:
        return among(prepared.ids, entry.genre);
    case FindField::Region:
        return among(prepared.ids, entry.region);
    case FindField::Rating:
        return among(prepared.ids, entry.rating);
    case FindField::Year:
        return entry.year != 0 && entry.year >= term.yearFrom && entry.year <= term.yearTo;
    }
    return false;
}
} // namespace

FindIndex::~FindIndex() {
    attach(nullptr);
}

void FindIndex::attach(Connection* connection) {
    if (m_connection && m_connection->handle())
        sqlite3_update_hook(m_connection->handle(), nullptr, nullptr);
    m_connection = connection;
    forget();
    if (m_connection && m_connection->handle())
        sqlite3_update_hook(m_connection->handle(), &FindIndex::noteWrite, this);
}

void FindIndex::forget() {
    m_blnLoaded = false;
    m_blnReadAll = false;
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_positionOf.clear();
    m_written.clear();
    m_intDiscCount = 0;
}

void FindIndex::noteWrite(void* self, int, const char*, const char* table, long long rowID) {
    auto* index = static_cast<FindIndex*>(self);
    if (!index->m_blnLoaded || index->m_blnReadAll || std::strcmp(table, "Discs") != 0)
        return;
    index->m_written.insert(qint32(rowID));
    if (index->m_written.size() > kMostRereads) {
        index->m_blnReadAll = true;
        index->m_written.clear();
    }
}

bool FindIndex::refresh() {
    if (!m_connection || !m_connection->isOpen())
        return false;
    const qint64 lngStamp = m_connection->dataVersion();
    if (!m_blnLoaded || m_blnReadAll || lngStamp != m_lngStamp) {
        loadAll();
        m_lngStamp = lngStamp;
        return true;
    }
    if (m_written.empty())
        return false;
    for (qint32 id : m_written)
        reread(id);
    m_written.clear();
    return true;
}

void FindIndex::loadAll() {
    forget();
    loadLookups();
    RowReader row(*m_connection, kDiscColumns + QStringLiteral(" ORDER BY lngID"));
    while (row.next()) {
        m_positionOf.insert(qint32(row.integerValue(0)), int(m_entries.size()));
        m_entries.push_back(readEntry(row));
    }
    m_intDiscCount = int(m_entries.size());
    m_blnLoaded = true;
}

void FindIndex::loadLookups() {
    const struct {
        QHash<qint32, std::string>* names;
        const char* sql;
    } lists[] = {
        {&m_genres, "SELECT lngGenre,strGenre FROM Genres"},
        {&m_regions, "SELECT lngRegion,strRegion FROM Regions"},
        {&m_ratings, "SELECT lngRating,strRating FROM Ratings"},
        {&m_locations, "SELECT lngCurrentLocation,strCurrentLocation FROM `Current Locations`"},
    };
    for (const auto& list : lists) {
        list.names->clear();
        RowReader row(*m_connection, QString::fromLatin1(list.sql));
        while (row.next()) {
            const QByteArrayView utf8 = row.utf8Value(1);
            list.names->insert(qint32(row.integerValue(0)), foldedUtf8(utf8.data(), utf8.size()));
        }
    }
}

void FindIndex::reread(qint32 id) {
    RowReader row(*m_connection, kDiscColumns + QStringLiteral(" WHERE lngID=?"));
    row.bind(1, id);
    const bool blnFound = row.next();
    const int position = m_positionOf.value(id, -1);
    if (position >= 0) {
        FindEntry& entry = m_entries[size_t(position)];
        if (!entry.removed && !blnFound)
            --m_intDiscCount;
        if (blnFound) {
            entry = readEntry(row);
        } else {
            entry = FindEntry();
            entry.id = id;
            entry.removed = true;
        }
    } else if (blnFound) {
        m_positionOf.insert(id, int(m_entries.size()));
        m_entries.push_back(readEntry(row));
        ++m_intDiscCount;
    }
    if (blnFound)
        row.next();
}

std::vector<int> FindIndex::match(const FindQuery& query,
                                  const std::vector<int>* candidates) const {
    std::vector<PreparedTerm> terms;
    for (const FindTerm& term : query.terms) {
        PreparedTerm prepared{&term, {}};
        if (term.field == FindField::Genre)
            prepared.ids = idsNaming(m_genres, term.value);
        else if (term.field == FindField::Region)
            prepared.ids = idsNaming(m_regions, term.value);
        else if (term.field == FindField::Rating)
            prepared.ids = idsNaming(m_ratings, term.value);
        else if (term.field == FindField::Location)
            prepared.ids = idsNaming(m_locations, term.value);
        terms.push_back(std::move(prepared));
    }
    const auto matches = [&](int position) {
        const FindEntry& entry = m_entries[size_t(position)];
        if (entry.removed)
            return false;
        for (const PreparedTerm& term : terms)
            if (!holdsTerm(entry, term))
                return false;
        return true;
    };
    std::vector<int> found;
    if (candidates) {
        for (int position : *candidates)
            if (matches(position))
                found.push_back(position);
    } else {
        for (int position = 0; position < int(m_entries.size()); ++position)
            if (matches(position))
                found.push_back(position);
    }
    return found;
}
