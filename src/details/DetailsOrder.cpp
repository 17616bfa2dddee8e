#include "DetailsOrder.h"

#include "TitleCollation.h"

#include <QHash>
#include <algorithm>

namespace {
constexpr int kUnset = -1;

// Each row's place among the column's distinct texts in the title order
// (equal places for texts that collate equal); kUnset for an empty text.
// Ranking the distinct texts once makes the sort itself compare integers.
std::vector<int> collationRanks(const std::vector<DetailsRow>& rows,
                                const std::vector<int>& positions, DetailsColumn column) {
    QHash<QString, int> distinct;
    std::vector<QCollatorSortKey> keys;
    std::vector<int> textOfRow(rows.size(), kUnset);
    for (int position : positions) {
        const QString& text = rows[size_t(position)].text(column);
        if (text.isEmpty())
            continue;
        auto it = distinct.constFind(text);
        if (it == distinct.constEnd()) {
            it = distinct.insert(text, int(keys.size()));
            keys.push_back(titleSortKey(text));
        }
        textOfRow[size_t(position)] = it.value();
    }
    const QVector<int> order = collatedOrder(keys);
    std::vector<int> rankOfText(keys.size());
    int rank = 0;
    for (qsizetype k = 0; k < order.size(); ++k) {
        if (k > 0 && keys[size_t(order[k])].compare(keys[size_t(order[k - 1])]) != 0)
            ++rank;
        rankOfText[size_t(order[k])] = rank;
    }
    for (int& text : textOfRow)
        if (text != kUnset)
            text = rankOfText[size_t(text)];
    return textOfRow;
}

int compareValues(const DetailsRow& a, const DetailsRow& b, DetailsColumn column) {
    if (isTextColumn(column))
        return titleSortKey(a.text(column)).compare(titleSortKey(b.text(column)));
    const double x = a.number(column);
    const double y = b.number(column);
    return x < y ? -1 : (y < x ? 1 : 0);
}
} // namespace

std::vector<int> titleRanks(const std::vector<DetailsRow>& rows,
                            const std::vector<int>& positions) {
    return collationRanks(rows, positions, DetailsColumn::Title);
}

void sortRows(const std::vector<DetailsRow>& rows, std::vector<int>& positions, DetailsSort sort) {
    sortRows(rows, positions, sort, titleRanks(rows, positions));
}

void sortRows(const std::vector<DetailsRow>& rows, std::vector<int>& positions, DetailsSort sort,
              const std::vector<int>& titles) {
    std::vector<double> keys(rows.size());
    std::vector<char> set(rows.size());
    const bool text = isTextColumn(sort.column);
    const std::vector<int> ranks = text && sort.column != DetailsColumn::Title
                                       ? collationRanks(rows, positions, sort.column)
                                       : std::vector<int>();
    const std::vector<int>& textRanks = sort.column == DetailsColumn::Title ? titles : ranks;
    for (int p : positions) {
        const DetailsRow& row = rows[size_t(p)];
        keys[size_t(p)] = text ? textRanks[size_t(p)] : row.number(sort.column);
        set[size_t(p)] = row.isSet(sort.column);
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

bool rowComesBefore(const DetailsRow& a, const DetailsRow& b, DetailsSort sort) {
    const bool aSet = a.isSet(sort.column);
    if (aSet != b.isSet(sort.column))
        return aSet;
    if (aSet) {
        const int compared = compareValues(a, b, sort.column);
        if (compared != 0)
            return sort.order == Qt::AscendingOrder ? compared < 0 : compared > 0;
    }
    const int titles = compareValues(a, b, DetailsColumn::Title);
    if (titles != 0)
        return titles < 0;
    return a.id < b.id;
}
