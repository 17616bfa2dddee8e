#pragma once

#include <QCollatorSortKey>
#include <QStringList>
#include <QVector>
#include <vector>

// The positions of texts in the order a person of the user's language expects:
// letter case and accents come after the letters themselves, so "alien" sits
// beside "Alien" and "Émilie" among the E's. Equal texts keep their order.
QVector<int> collatedOrder(const QStringList& texts);

// The place each text took in the order collatedOrder last made of a list of
// texts (equal places for texts that collate equal), so that the same titles
// are put in order again without sorting them; empty when any text was not
// in that list.
std::vector<int> ranksInLastOrder(const std::vector<const QString*>& texts);

// The order collatedOrder gives two titles that the file lists in code point
// order: negative when a comes first, 0 for equal titles, positive otherwise.
int compareTitles(const QString& a, const QString& b);

// The key that puts a title in that order; kept for the run, like the order's own.
QCollatorSortKey titleSortKey(const QString& text);
// The same order from the titles' keys alone.
QVector<int> collatedOrder(const std::vector<QCollatorSortKey>& keys);
// Each key's place in that order, equal places for keys that collate equal.
std::vector<int> collatedRanks(const std::vector<QCollatorSortKey>& keys);
