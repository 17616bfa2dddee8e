/*
 * Orders titles by the collator's sort keys held in TitleKeyStore, referring to each key by its
 * slot number. collatedOrder over texts finds or makes each text's slot, then stable-sorts the
 * positions by key. It records each slot's rank in the store, so ranksInLastOrder can read the
 * ranks of the same texts later without sorting. The TitleKey overloads sort the same way but
 * record nothing.
 */
#include "TitleCollation.h"

#include "TitleKeyStore.h"

#include <algorithm>
#include <numeric>

namespace {
// Each slot's place along the keySlots in order, equal places for equal keys.
std::vector<int> ranksAlong(const std::vector<qint32>& ordered) {
    const TitleKeyStore& store = TitleKeyStore::instance();
    std::vector<int> ranks(ordered.size());
    // Ranks rise only where the key changes: keys a, a, b in order give 0, 0, 1.
    int rank = 0;
    for (size_t k = 0; k < ordered.size(); ++k) {
        if (k > 0 && store.compare(ordered[k], ordered[k - 1]) != 0)
            ++rank;
        ranks[k] = rank;
    }
    return ranks;
}

// The positions of the keySlots in their order, equal keys in the order given.
QVector<int> orderOfSlots(const std::vector<qint32>& keySlots) {
    const TitleKeyStore& store = TitleKeyStore::instance();
    QVector<int> order(qsizetype(keySlots.size()));
    std::iota(order.begin(), order.end(), 0);
    // Stable, so texts whose keys compare equal keep the order they were given in.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return store.compare(keySlots[size_t(a)], keySlots[size_t(b)]) < 0;
    });
    return order;
}
} // namespace

int TitleKey::compare(const TitleKey& other) const {
    return TitleKeyStore::instance().compare(m_slot, other.m_slot);
}

TitleKey titleSortKey(const QString& text) {
    return TitleKey(TitleKeyStore::instance().slotOf(text));
}

QVector<int> collatedOrder(const QStringList& texts) {
    TitleKeyStore& store = TitleKeyStore::instance();
    const std::vector<qint32> keySlots = store.slotsOf(texts);
    const QVector<int> order = orderOfSlots(keySlots);
    std::vector<qint32> ordered;
    ordered.reserve(keySlots.size());
    for (int position : order)
        ordered.push_back(keySlots[size_t(position)]);
    // The ranks are stored per slot, which is what ranksInLastOrder reads back.
    store.recordOrder(ordered, ranksAlong(ordered));
    return order;
}

std::vector<int> ranksInLastOrder(const std::vector<const QString*>& texts) {
    const TitleKeyStore& store = TitleKeyStore::instance();
    std::vector<int> ranks;
    ranks.reserve(texts.size());
    for (const QString* text : texts) {
        const int rank = store.rankInLastOrder(*text);
        // One unknown text empties the whole answer, so callers never get a partial list of ranks.
        if (rank < 0)
            return {};
        ranks.push_back(rank);
    }
    return ranks;
}

QVector<int> collatedOrder(const std::vector<TitleKey>& keys) {
    std::vector<qint32> keySlots;
    keySlots.reserve(keys.size());
    for (const TitleKey& key : keys)
        keySlots.push_back(key.m_slot);
    return orderOfSlots(keySlots);
}

// Ranks are placed by original position: keys b, a, a give order 1, 2, 0 and ranks 1, 0, 0.
std::vector<int> collatedRanks(const std::vector<TitleKey>& keys) {
    const QVector<int> order = collatedOrder(keys);
    std::vector<int> ranks(keys.size());
    int rank = 0;
    for (qsizetype k = 0; k < order.size(); ++k) {
        const TitleKey& key = keys[size_t(order[k])];
        if (k > 0 && key.compare(keys[size_t(order[k - 1])]) != 0)
            ++rank;
        ranks[size_t(order[k])] = rank;
    }
    return ranks;
}

// Titles the collator holds equal but whose UTF-8 bytes differ are ordered by those bytes, so 0
// comes only for identical texts.
int compareTitles(const QString& a, const QString& b) {
    const int collated = titleSortKey(a).compare(titleSortKey(b));
    if (collated != 0)
        return collated;
    // The file's own order: its bytes, which is the order of code points.
    return a.toUtf8().compare(b.toUtf8());
}
