#include "FindFilter.h"

FindFilter::FindFilter(QObject* parent) : QObject(parent) {}

void FindFilter::setCollection(Connection* connection) {
    m_index.attach(connection);
    const bool blnWasActive = isActive();
    m_text.clear();
    m_query = FindQuery();
    m_matches.clear();
    m_shown.clear();
    if (blnWasActive)
        emit changed();
}

void FindFilter::prepare() {
    m_index.startReading();
}

void FindFilter::setText(const QString& text) {
    if (text == m_text)
        return;
    const bool blnWasActive = isActive();
    FindQuery query = FindQuery::parse(text);
    const bool blnChanged = m_index.refresh();
    const bool blnNarrows = !blnChanged && query.narrows(m_query);
    m_text = text;
    m_query = std::move(query);
    m_shown.clear();
    if (!isActive()) {
        m_matches.clear();
    } else {
        m_matches = m_index.match(m_query, blnNarrows ? &m_matches : nullptr);
        std::vector<qint32> ids;
        ids.reserve(m_matches.size());
        for (int position : m_matches)
            ids.push_back(m_index.entry(position).id);
        m_shown.assign(ids);
    }
    if (blnWasActive || isActive())
        emit changed();
}

void FindFilter::keepShown(qint32 id) {
    if (isActive())
        m_shown.insert(id);
}
