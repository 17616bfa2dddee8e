/*
 * Holds the find's current text, its parsed query, the matching index positions and the set of
 * shown ids. It emits changed when what is shown may differ. setText refreshes the index and then
 * matches either afresh or only within the previous matches. The narrower match is used only when
 * the new query narrows the old one and the index did not change.
 */
#include "FindFilter.h"

#include "Clock.h"

FindFilter::FindFilter(QObject* parent) : QObject(parent) {}

void FindFilter::setCollection(Collection* collection) {
    m_index.attach(collection);
    // Checked before the state is cleared, so changed is emitted only if a find was in effect.
    const bool wasActive = isActive();
    m_text.clear();
    m_query = FindQuery();
    m_matches.clear();
    m_shown.clear();
    if (wasActive)
        emit changed();
}

void FindFilter::prepare() {
    m_index.startReading();
}

void FindFilter::setText(const QString& text) {
    if (text == m_text)
        return;
    const bool wasActive = isActive();
    FindQuery query = FindQuery::parse(text);
    if (m_clock)
        query.setToday(m_clock->today());
    const bool indexChanged = m_index.refresh();
    // The previous matches are reused only when the index is unchanged. After a refresh every
    // entry is matched again.
    const bool narrowed = !indexChanged && query.narrows(m_query);
    m_text = text;
    m_query = std::move(query);
    m_shown.clear();
    // An inactive query matches nothing, and the shown set stays empty.
    if (!isActive()) {
        m_matches.clear();
    } else {
        m_matches = m_index.match(m_query, narrowed ? &m_matches : nullptr);
        std::vector<qint32> ids;
        ids.reserve(m_matches.size());
        for (int position : m_matches)
            ids.push_back(m_index.entry(position).id);
        m_shown.assign(ids);
    }
    if (wasActive || isActive())
        emit changed();
}

void FindFilter::keepShown(qint32 id) {
    // Ignored while no find is active, because the shown set is then empty and unused.
    if (isActive())
        m_shown.insert(id);
}
