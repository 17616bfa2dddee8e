#include "TitleCollation.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace {
QCollator titleCollator() {
    QLocale locale = QLocale::system();
    // The C locale compares code points; English rules are the closer guess.
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}

// A title's sort key, kept for the run: every rebuild of the tree sorts the
// same titles again, and making a key costs far more than finding it. With
// it, the title's place in the last list of texts ordered, when it was in it.
struct TitleEntry {
    QCollatorSortKey key;
    int rank = 0;
    quint64 order = 0; // which ordering the rank comes from; 0 for none
};

quint64 lastOrder = 0;

// Node-based, so that an entry stays where it is while others are added.
std::unordered_map<QString, TitleEntry>& titleEntries() {
    static std::unordered_map<QString, TitleEntry> entries;
    return entries;
}

TitleEntry& entryOf(const QString& text) {
    static const QCollator collator = titleCollator();
    std::unordered_map<QString, TitleEntry>& entries = titleEntries();
    auto it = entries.find(text);
    if (it == entries.end())
        it = entries.emplace(text, TitleEntry{collator.sortKey(text)}).first;
    return it->second;
}

QCollatorSortKey sortKeyOf(const QString& text) {
    return entryOf(text).key;
}

// Each key's place along the order, equal places for keys that collate equal.
std::vector<int> ranksAlong(const QVector<int>& order, const std::vector<QCollatorSortKey>& keys) {
    std::vector<int> ranks(keys.size());
    int rank = 0;
    for (qsizetype k = 0; k < order.size(); ++k) {
        if (k > 0 && keys[size_t(order[k])].compare(keys[size_t(order[k - 1])]) != 0)
            ++rank;
        ranks[size_t(order[k])] = rank;
    }
    return ranks;
}
} // namespace

QVector<int> collatedOrder(const QStringList& texts) {
    std::vector<TitleEntry*> entries;
    std::vector<QCollatorSortKey> keys;
    entries.reserve(size_t(texts.size()));
    keys.reserve(size_t(texts.size()));
    for (const QString& text : texts) {
        entries.push_back(&entryOf(text));
        keys.push_back(entries.back()->key);
    }
    const QVector<int> order = collatedOrder(keys);
    const std::vector<int> ranks = ranksAlong(order, keys);
    ++lastOrder;
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i]->rank = ranks[i];
        entries[i]->order = lastOrder;
    }
    return order;
}

std::vector<int> ranksInLastOrder(const std::vector<const QString*>& texts) {
    const std::unordered_map<QString, TitleEntry>& entries = titleEntries();
    std::vector<int> ranks;
    ranks.reserve(texts.size());
    for (const QString* text : texts) {
        const auto it = entries.find(*text);
        if (it == entries.end() || it->second.order != lastOrder || lastOrder == 0)
            return {};
        ranks.push_back(it->second.rank);
    }
    return ranks;
}

QVector<int> collatedOrder(const std::vector<QCollatorSortKey>& keys) {
    QVector<int> order(qsizetype(keys.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        return keys[size_t(a)].compare(keys[size_t(b)]) < 0;
    });
    return order;
}

std::vector<int> collatedRanks(const std::vector<QCollatorSortKey>& keys) {
    return ranksAlong(collatedOrder(keys), keys);
}

int compareTitles(const QString& a, const QString& b) {
    const int collated = sortKeyOf(a).compare(sortKeyOf(b));
    if (collated != 0)
        return collated;
    // The file's own order: its bytes, which is the order of code points.
    return a.toUtf8().compare(b.toUtf8());
}

QCollatorSortKey titleSortKey(const QString& text) {
    return sortKeyOf(text);
}
