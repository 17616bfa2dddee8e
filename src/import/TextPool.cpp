/*
 * Copies texts back to back into blocks and hands out views into them; a block is never moved or
 * freed until clear, so earlier views keep pointing at live characters.
 */
#include "TextPool.h"

#include <algorithm>

QStringView TextPool::add(QStringView text) {
    // When the text does not fit, a fresh block is started, sized to the text if it is larger than
    // the usual block. The rest of the old block is left unused.
    if (m_used + text.size() > m_capacity) {
        m_capacity = std::max(kBlockChars, text.size());
        m_blocks.push_back(std::make_unique<QChar[]>(m_capacity));
        m_used = 0;
    }
    QChar* start = m_blocks.back().get() + m_used;
    std::copy(text.begin(), text.end(), start);
    m_used += text.size();
    return QStringView(start, text.size());
}

void TextPool::clear() {
    m_blocks.clear();
    m_used = 0;
    m_capacity = 0;
}
