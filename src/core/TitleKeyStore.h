#pragma once

#include <QHash>
#include <QString>
#include <vector>

struct UCollator;

// The sort keys of every text ordered during the run, made once each and kept
// side by side in one block of bytes. A text's slot names its key. The store
// belongs to the thread of the window, which alone orders titles.
class TitleKeyStore {
public:
    static TitleKeyStore& instance();
    ~TitleKeyStore();
    TitleKeyStore(const TitleKeyStore&) = delete;
    TitleKeyStore& operator=(const TitleKeyStore&) = delete;

    qint32 slotOf(const QString& text);
    // The keySlots of many texts; many missing keys are made on two threads.
    std::vector<qint32> slotsOf(const QStringList& texts);
    // Negative when a's text comes first, 0 when the two collate equal.
    int compare(qint32 a, qint32 b) const;

    // The place each slot took in the last order recorded.
    void recordOrder(const std::vector<qint32>& keySlots, const std::vector<int>& ranks);
    // -1 when the slot was not in the last order recorded.
    int rankInLastOrder(const QString& text) const;

private:
    TitleKeyStore();
    void appendKey(const char* key, size_t size);

    UCollator* m_collator = nullptr;
    QHash<QString, qint32> m_slots;
    std::vector<char> m_bytes;     // every key, each ended by its 0 byte
    std::vector<quint32> m_starts; // where each slot's key begins
    std::vector<int> m_ranks;      // per slot: its place in the order of m_orders' value
    std::vector<quint64> m_orders; // per slot: which order the rank comes from, 0 for none
    quint64 m_lastOrder = 0;
};
