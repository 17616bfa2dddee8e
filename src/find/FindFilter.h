#pragma once

#include "FindIndex.h"
#include "FindQuery.h"
#include "IdSet.h"

#include <QObject>

class Clock;
class Collection;

// Which DVDs a view shows while a find text is typed. The DVDs found stay
// shown until the text changes, even when an edit meanwhile makes one of them
// no longer match: nothing vanishes under the user's hands.
class FindFilter : public QObject {
    Q_OBJECT
public:
    explicit FindFilter(QObject* parent = nullptr);

    // Whether a find text asks for anything.
    bool isActive() const { return !m_query.isEmpty(); }
    // True for every id when inactive.
    bool shows(qint32 id) const { return !isActive() || m_shown.contains(id); }

    QString text() const { return m_text; }
    // Finds anew for this text and announces it.
    void setText(const QString& text);
    // The collection to find in; forgets the text and whatever was read.
    void setCollection(Collection* collection);
    // Starts reading the collection in the background, so that the first
    // letter typed waits for little or nothing.
    void prepare();
    // Reads the collection now, or waits for the read under way to end.
    void readNow() { m_index.refresh(); }
    // The clock overdue: compares due dates with; none: the system's.
    void setClock(const Clock* clock) { m_clock = clock; }
    // A DVD the user just added stays shown until the text changes.
    void keepShown(qint32 id);
    int shownCount() const { return m_shown.size(); }
    int discCount() const { return m_index.discCount(); }

signals:
    void changed();

private:
    FindIndex m_index;
    QString m_text;
    FindQuery m_query;
    std::vector<int> m_matches; // positions in the index, for a narrowing text
    IdSet m_shown;
    const Clock* m_clock = nullptr;
};
