#include "DetailsOrder.h"

#include "TitleCollation.h"

#include <QHash>
#include <algorithm>

namespace {
constexpr int kUnset = -1;

// The number the key was given, or next for a key seen first.
template <typename Key> int placeOf(QHash<Key, int>& distinct, const Key& key, int next) {
    const auto it = distinct.constFind(key);
    if (it != distinct.constEnd())
        return it.value();
    distinct.insert(key, next);
    return next;
}

// Each row's place among the column's distinct texts in the title order;
// kUnset for an empty text. Ranking the distinct texts once makes the sort
// itself compare integers. Texts repeat in every column but the title, so
// they are told apart by their lookup id, or for directors by their text.
std::vector<int> textRanks(const std::vector<DetailsRow>& rows, const DetailsNames& names,
                           const std::vector<int>& positions, DetailsColumn column) {
    const QHash<qint32, QString>* list = names.list(column);
    QHash<qint32, int> distinctIDs;
    QHash<QString, int> distinctTexts;
    std::vector<TitleKey> keys;
    std::vector<int> textOfRow(rows.size(), kUnset);
    for (int position : positions) {
        const DetailsRow& row = rows[size_t(position)];
        const QString text = list ? list->value(row.lookupID(column)) : row.director;
        if (text.isEmpty())
            continue;
        const int next = int(keys.size());
        const int known = list ? placeOf(distinctIDs, row.lookupID(column), next)
                               : placeOf(distinctTexts, text, next);
        if (known == next)
            keys.push_back(titleSortKey(text));
        textOfRow[size_t(position)] = known;
    }
    const std::vector<int> rankOfText = collatedRanks(keys);
    for (int& text : textOfRow)
        if (text != kUnset)
            text = rankOfText[size_t(text)];
    return textOfRow;
}

int compareValues(const DetailsRow& a, const DetailsRow& b, DetailsColumn column,
                  const DetailsNames& names) {
    if (isTextColumn(column))
        return titleSortKey(a.text(column, names)).compare(titleSortKey(b.text(column, names)));
    const double x = a.number(column);
    const double y = b.number(column);
    return x < y ? -1 : (y < x ? 1 : 0);
}
} // namespace

// The titles' places from the last order of titles made, when every title
// was in it (the tree's order of every DVD, made at start-up); else each
// row's key ranked as it is, titles being mostly distinct.
std::vector<int> titleRanks(const std::vector<DetailsRow>& rows,
                            const std::vector<int>& positions) {
    std::vector<int> titled;
    std::vector<const QString*> titles;
    titled.reserve(positions.size());
    titles.reserve(positions.size());
    for (int position : positions) {
        const QString& title = rows[size_t(position)].title;
        if (!title.isEmpty()) {
            titled.push_back(position);
            titles.push_back(&title);
        }
    }
    std::vector<int> ranks = ranksInLastOrder(titles);
    if (ranks.empty() && !titles.empty()) {
        std::vector<TitleKey> keys;
        keys.reserve(titles.size());
        for (const QString* title : titles)
            keys.push_back(titleSortKey(*title));
        ranks = collatedRanks(keys);
    }
    std::vector<int> rankOfRow(rows.size(), kUnset);
    for (size_t i = 0; i < titled.size(); ++i)
        rankOfRow[size_t(titled[i])] = ranks[i];
    return rankOfRow;
}

void sortRows(const std::vector<DetailsRow>& rows, const DetailsNames& names,
              std::vector<int>& positions, DetailsSort sort, const std::vector<int>& titles) {
    std::vector<double> keys(rows.size());
    std::vector<char> set(rows.size());
    const bool text = isTextColumn(sort.column);
    const std::vector<int> ranks = text && sort.column != DetailsColumn::Title
                                       ? textRanks(rows, names, positions, sort.column)
                                       : std::vector<int>();
    const std::vector<int>& textRanks = sort.column == DetailsColumn::Title ? titles : ranks;
    for (int p : positions) {
        const DetailsRow& row = rows[size_t(p)];
        keys[size_t(p)] = text ? textRanks[size_t(p)] : row.number(sort.column);
        set[size_t(p)] = text ? textRanks[size_t(p)] != kUnset : row.number(sort.column) != 0;
    }
    const bool ascending = sort.order == Qt::AscendingOrder;
    std::sort(positions.begin(), positions.end(), [&](int a, int b) {
        if (set[size_t(a)] != set[size_t(b)])
            return bool(set[size_t(a)]);
        const double x = keys[size_t(a)];
        const double y = keys[size_t(b)];
        if (set[size_t(a)] && x != y)
            return ascending ? x < y : y < x;
        if (titles[size_t(a)] != titles[size_t(b)])
            return titles[size_t(a)] < titles[size_t(b)];
        return rows[size_t(a)].id < rows[size_t(b)].id;
    });
}

bool rowComesBefore(const DetailsRow& a, const DetailsRow& b, DetailsSort sort,
                    const DetailsNames& names) {
    const bool aSet = a.isSet(sort.column, names);
    if (aSet != b.isSet(sort.column, names))
        return aSet;
    if (aSet) {
        const int compared = compareValues(a, b, sort.column, names);
        if (compared != 0)
            return sort.order == Qt::AscendingOrder ? compared < 0 : compared > 0;
    }
    const int titles = compareValues(a, b, DetailsColumn::Title, names);
    if (titles != 0)
        return titles < 0;
    return a.id < b.id;
}
