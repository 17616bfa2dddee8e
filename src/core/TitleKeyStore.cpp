/*
 * Keeps one ICU collator and the sort key of every text asked about. The keys are appended to one
 * byte vector with a start offset per slot, and a hash maps each text to its slot so each key is
 * made once. slotsOf gives slots to unknown texts first, then makes their keys, on two threads
 * when at least kSharedWork are missing. It appends the keys in that same order, so each slot
 * number is the index of its start. recordOrder stamps slots with a rank and the current order
 * count, and rankInLastOrder answers only for slots carrying the latest count.
 */
#include "TitleKeyStore.h"

#include <QLocale>
#include <cstring>
#include <thread>
#include <unicode/ucol.h>

namespace {
// The C locale compares code points; English rules are the closer guess.
// Letter case and accents count only after the letters themselves.
UCollator* openTitleCollator() {
    QLocale locale = QLocale::system();
    // The system's C locale is replaced by US English before the collator is chosen.
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // ICU takes underscores where BCP 47 uses hyphens: "en-US" becomes "en_US".
    const QByteArray name = locale.bcp47Name().replace(u'-', u'_').toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(name.constData(), &status);
    if (U_FAILURE(status)) {
        // The status is reset because ICU calls do nothing while it holds a failure; the empty
        // name opens the root collator.
        status = U_ZERO_ERROR;
        collator = ucol_open("", &status);
    }
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH, &status);
    // Digits compare one by one, so "10" sorts before "9"; with non-ignorable handling, spaces and
    // punctuation count as well.
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    return collator;
}

// The keys of some texts, one after the other, and where each ends.
struct MadeKeys {
    std::vector<char> bytes;
    std::vector<quint32> ends;
};

void makeKeys(const UCollator* collator, const QStringList& texts,
              const std::vector<qsizetype>& which, size_t from, size_t to, MadeKeys& made) {
    // ucol_getSortKey returns the full length, ending 0 included, even when the buffer is too
    // small; the buffer then grows and the key is made again.
    std::vector<uint8_t> buffer(256);
    made.bytes.reserve((to - from) * 48);
    made.ends.reserve(to - from);
    for (size_t i = from; i < to; ++i) {
        const QString& text = texts.at(which[i]);
        const auto* chars = reinterpret_cast<const UChar*>(text.constData());
        const auto length = int32_t(text.size());
        int32_t size =
            ucol_getSortKey(collator, chars, length, buffer.data(), int32_t(buffer.size()));
        if (size > int32_t(buffer.size())) {
            buffer.resize(size_t(size));
            size = ucol_getSortKey(collator, chars, length, buffer.data(), size);
        }
        made.bytes.insert(made.bytes.end(), buffer.begin(), buffer.begin() + size);
        // The ends are running offsets into bytes: keys of 10 and 7 bytes give ends 10 and 17.
        made.ends.push_back(quint32(made.bytes.size()));
    }
}

// Below this many, a second thread costs more than it saves.
constexpr size_t kSharedWork = 4096;
} // namespace

TitleKeyStore& TitleKeyStore::instance() {
    static TitleKeyStore store;
    return store;
}

TitleKeyStore::TitleKeyStore() : m_collator(openTitleCollator()) {}

TitleKeyStore::~TitleKeyStore() {
    ucol_close(m_collator);
}

void TitleKeyStore::appendKey(const char* key, size_t size) {
    m_starts.push_back(quint32(m_bytes.size()));
    m_bytes.insert(m_bytes.end(), key, key + size);
    m_ranks.push_back(0);
    m_orders.push_back(0);
}

// Texts seen before reuse their slot; a new text gets the next slot number and its key appended
// now.
qint32 TitleKeyStore::slotOf(const QString& text) {
    const auto known = m_slots.constFind(text);
    if (known != m_slots.cend())
        return known.value();
    MadeKeys made;
    makeKeys(m_collator, QStringList{text}, {0}, 0, 1, made);
    const auto slot = qint32(m_starts.size());
    appendKey(made.bytes.data(), made.bytes.size());
    m_slots.insert(text, slot);
    return slot;
}

std::vector<qint32> TitleKeyStore::slotsOf(const QStringList& texts) {
    std::vector<qint32> keySlots(size_t(texts.size()));
    std::vector<qsizetype> missing;
    if (m_slots.isEmpty())
        m_slots.reserve(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        auto known = m_slots.find(texts.at(i));
        if (known == m_slots.end()) {
            // The slot is numbered before its key exists: with 100 keys stored, the third new text
            // gets 102. A repeat of a text in the same list finds this entry and makes no second
            // key.
            known = m_slots.insert(texts.at(i), qint32(m_starts.size() + missing.size()));
            missing.push_back(i);
        }
        keySlots[size_t(i)] = known.value();
    }
    MadeKeys first, second;
    // 5000 missing keys split 2500 each; 4095 are all made on this thread.
    const size_t half = missing.size() >= kSharedWork ? missing.size() / 2 : missing.size();
    if (half < missing.size()) {
        UErrorCode status = U_ZERO_ERROR;
        // The helper thread makes its keys with its own clone and writes only into second, so the
        // two threads share no output.
        UCollator* clone = ucol_clone(m_collator, &status);
        std::thread helper(makeKeys, clone, std::cref(texts), std::cref(missing), half,
                           missing.size(), std::ref(second));
        makeKeys(m_collator, texts, missing, 0, half, first);
        helper.join();
        ucol_close(clone);
    } else {
        makeKeys(m_collator, texts, missing, 0, missing.size(), first);
    }
    // Space is reserved only for the first call, whose keys fill an empty store.
    if (m_starts.empty()) { // the first order, which has every title
        m_bytes.reserve(first.bytes.size() + second.bytes.size());
        m_starts.reserve(missing.size());
        m_ranks.reserve(missing.size());
        m_orders.reserve(missing.size());
    }
    // first before second, and each in missing's order, so every key lands at the slot numbered
    // for it above.
    for (const MadeKeys* made : {&first, &second}) {
        quint32 begin = 0;
        for (quint32 end : made->ends) {
            appendKey(made->bytes.data() + begin, end - begin);
            begin = end;
        }
    }
    return keySlots;
}

int TitleKeyStore::compare(qint32 a, qint32 b) const {
    // Keys end with their only 0 byte, so the shorter one stops the comparison.
    return std::strcmp(m_bytes.data() + m_starts[size_t(a)], m_bytes.data() + m_starts[size_t(b)]);
}

void TitleKeyStore::recordOrder(const std::vector<qint32>& keySlots,
                                const std::vector<int>& ranks) {
    // Raising the count retires earlier stamps: a slot left out of this order keeps an older stamp
    // and reads as absent.
    ++m_lastOrder;
    for (size_t i = 0; i < keySlots.size(); ++i) {
        m_ranks[size_t(keySlots[i])] = ranks[i];
        m_orders[size_t(keySlots[i])] = m_lastOrder;
    }
}

int TitleKeyStore::rankInLastOrder(const QString& text) const {
    const auto known = m_slots.constFind(text);
    // -1 for a text never seen, before any order was recorded, or for one stamped by an older
    // order.
    if (known == m_slots.cend() || m_lastOrder == 0 || m_orders[size_t(*known)] != m_lastOrder)
        return -1;
    return m_ranks[size_t(*known)];
}
