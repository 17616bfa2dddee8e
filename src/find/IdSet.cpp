/*
 * Keeps a set of ids either as a bitmap indexed by id or as a sorted vector, chosen by useBitmap
 * from the highest id and the count. insert switches from the bitmap to the vector once a new high
 * id would make the bitmap too sparse; m_size counts members in either form.
 */
#include "IdSet.h"

#include <algorithm>

namespace {
// A bitmap costs one bit per id up to the highest; beyond this many bits per
// member the sorted vector is smaller.
constexpr qint64 kBitsPerMember = 64;
constexpr qint64 kSmallBitmap = 1 << 20;
} // namespace

bool IdSet::useBitmap(qint64 highest, qint64 count) const {
    // A bitmap is always used below 2^20, or while there are fewer than 64 bits per member: 100
    // ids with a highest of 5,000,000 exceed 6,400, so they go into the vector.
    return highest < kSmallBitmap || highest < count * kBitsPerMember;
}

void IdSet::assign(const std::vector<qint32>& ids) {
    clear();
    // Starting from 0, an empty list still gets a bitmap of one bit.
    qint32 highest = 0;
    for (qint32 id : ids)
        highest = std::max(highest, id);
    m_bitmap = useBitmap(highest, qint64(ids.size()));
    if (m_bitmap) {
        m_bits.assign(size_t(highest) + 1, false);
        for (qint32 id : ids)
            if (id >= 0)
                m_bits[size_t(id)] = true;
    } else {
        m_ids = ids;
        std::sort(m_ids.begin(), m_ids.end());
    }
    m_size = int(ids.size());
}

void IdSet::insert(qint32 id) {
    // Negative ids are refused, and a repeat changes nothing, so m_size stays right.
    if (id < 0 || contains(id))
        return;
    ++m_size;
    if (!m_bitmap) {
        m_ids.insert(std::lower_bound(m_ids.begin(), m_ids.end(), id), id);
        return;
    }
    if (size_t(id) >= m_bits.size()) {
        // m_size already counts the new id here; assign rebuilds the set as a sorted vector
        // holding it too.
        if (!useBitmap(id, m_size)) {
            std::vector<qint32> ids;
            for (size_t i = 0; i < m_bits.size(); ++i)
                if (m_bits[i])
                    ids.push_back(qint32(i));
            ids.push_back(id);
            assign(ids);
            return;
        }
        m_bits.resize(size_t(id) + 1, false);
    }
    m_bits[size_t(id)] = true;
}

void IdSet::clear() {
    m_bits = {};
    m_ids = {};
    // An empty set starts as a bitmap.
    m_bitmap = true;
    m_size = 0;
}

bool IdSet::contains(qint32 id) const {
    if (m_bitmap)
        return id >= 0 && size_t(id) < m_bits.size() && m_bits[size_t(id)];
    return std::binary_search(m_ids.begin(), m_ids.end(), id);
}
