/*
 * Orders texts by the system locale's collation. It builds one sort key per text, so the stable
 * sort compares prepared keys instead of collating strings at each comparison.
 */
#include "TitleCollation.h"

#include <QCollator>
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
    // Case sensitivity keeps "alien" and "Alien" from comparing equal, while the collator still
    // ranks case after the letters.
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}
} // namespace

QVector<int> collatedOrder(const QStringList& texts) {
    const QCollator collator = titleCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts)
        keys.push_back(collator.sortKey(text));
    QVector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort lets equal keys keep their input order.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    return order;
}
