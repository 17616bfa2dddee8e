#pragma once

#include <QStringList>
#include <QVector>
#include <vector>

// A text's sort key in the order a person of the user's language expects:
// letter case and accents come after the letters themselves, so "alien" sits
// beside "Alien" and "Émilie" among the E's. Keys are made once a text and
// kept for the run, as each rebuild of the tree orders the same titles again.
class TitleKey {
public:
    int compare(const TitleKey& other) const;

private:
    friend TitleKey titleSortKey(const QString& text);
    friend QVector<int> collatedOrder(const std::vector<TitleKey>& keys);
    explicit TitleKey(qint32 slot) : m_slot(slot) {}
    qint32 m_slot;
};

TitleKey titleSortKey(const QString& text);

// The positions of texts in that order. Equal texts keep their order.
QVector<int> collatedOrder(const QStringList& texts);

// The place each text took in the order collatedOrder last made of a list of
// texts (equal places for texts that collate equal), so that the same titles
// are put in order again without sorting them; empty when any text was not
// in that list.
std::vector<int> ranksInLastOrder(const std::vector<const QString*>& texts);

// The order collatedOrder gives two titles that the file lists in code point
// order: negative when a comes first, 0 for equal titles, positive otherwise.
int compareTitles(const QString& a, const QString& b);

// The same order from the titles' keys alone.
QVector<int> collatedOrder(const std::vector<TitleKey>& keys);
// Each key's place in that order, equal places for keys that collate equal.
std::vector<int> collatedRanks(const std::vector<TitleKey>& keys);
