#include "TitleCollation.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <numeric>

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

// Sort keys are kept for the run: every rebuild of the tree sorts the same
// titles again, and making a key costs far more than finding it.
QCollatorSortKey sortKeyOf(const QString& text) {
    static const QCollator collator = titleCollator();
    static QHash<QString, QCollatorSortKey> keys;
    auto it = keys.constFind(text);
    if (it == keys.constEnd())
        it = keys.insert(text, collator.sortKey(text));
    return it.value();
}
} // namespace

QVector<int> collatedOrder(const QStringList& texts) {
    std::vector<QCollatorSortKey> keys; // shared copies: the cache may move its own
    keys.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        keys.push_back(sortKeyOf(text));
    return collatedOrder(keys);
}

QVector<int> collatedOrder(const std::vector<QCollatorSortKey>& keys) {
    QVector<int> order(qsizetype(keys.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    return order;
}

int compareTitles(const QString& a, const QString& b) {
    const int intCollated = sortKeyOf(a).compare(sortKeyOf(b));
    if (intCollated != 0)
        return intCollated;
    // The file's own order: its bytes, which is the order of code points.
    return a.toUtf8().compare(b.toUtf8());
}

QCollatorSortKey titleSortKey(const QString& text) {
    return sortKeyOf(text);
}
