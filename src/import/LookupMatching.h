#pragma once

#include <QString>
#include <QVector>
#include <optional>

struct LookupEntry {
    qint32 id = 0;
    QString name;
};

// The id of a name in a lookup list, ignoring case, accents, blanks and
// punctuation. A name also matches an entry without the entry's text in
// brackets ("Region 2" is "Region 2 (Europe, Japan, Middle East)"), and a
// number alone matches the entry that is a word and that number ("2").
// None when the list has no such entry.
std::optional<qint32> lookupId(const QString& name, const QVector<LookupEntry>& entries);

// A lookup list whose entries' match keys are made once, for matching the
// names of many rows as lookupId() does.
class LookupList {
public:
    LookupList() = default;
    explicit LookupList(const QVector<LookupEntry>& entries);
    void append(const LookupEntry& entry);
    std::optional<qint32> idOf(const QString& name) const;

private:
    struct Keys {
        qint32 id;
        QString key;
        QString keyWithoutBrackets;
    };
    QVector<Keys> m_entries;
};
