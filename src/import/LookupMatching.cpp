/*
 * Matches a name against a lookup list by match keys. LookupList makes two keys per entry once,
 * one from the whole name and one with bracketed text removed, and idOf tries them for the name's
 * key in a fixed order. lookupId builds a fresh LookupList on every call.
 */
#include "LookupMatching.h"

#include "ColumnMatching.h"

#include <QRegularExpression>

namespace {
QString withoutBrackets(const QString& name) {
    static const QRegularExpression brackets(QStringLiteral("\\([^)]*\\)"));
    return QString(name).remove(brackets);
}

// "region2" for the number "2": letters, then exactly those digits.
bool isWordAndNumber(const QString& entryKey, const QString& digits) {
    // An entry key equal to the digits has no word and is refused, so "2" does not match "2" here.
    // "region12" fails for "2" below, because "region1" holds a digit.
    if (!entryKey.endsWith(digits) || entryKey.size() == digits.size())
        return false;
    const QString word = entryKey.chopped(digits.size());
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
}
} // namespace

std::optional<qint32> lookupId(const QString& name, const QVector<LookupEntry>& entries) {
    return LookupList(entries).idOf(name);
}

LookupList::LookupList(const QVector<LookupEntry>& entries) {
    m_entries.reserve(entries.size());
    for (const LookupEntry& entry : entries)
        append(entry);
}

void LookupList::append(const LookupEntry& entry) {
    m_entries.append({entry.id, matchKey(entry.name), matchKey(withoutBrackets(entry.name))});
}

std::optional<qint32> LookupList::idOf(const QString& name) const {
    const QString key = matchKey(name);
    if (key.isEmpty())
        return std::nullopt;
    // Every entry's whole key is tried before any bracketless one, so an exact match later in the
    // list wins over a bracketless match earlier in it.
    for (const Keys& entry : m_entries)
        if (entry.key == key)
            return entry.id;
    for (const Keys& entry : m_entries)
        if (entry.keyWithoutBrackets == key)
            return entry.id;
    const bool digitsOnly =
        std::all_of(key.begin(), key.end(), [](QChar c) { return c.isDigit(); });
    if (digitsOnly)
        for (const Keys& entry : m_entries)
            if (isWordAndNumber(entry.keyWithoutBrackets, key))
                return entry.id;
    return std::nullopt;
}
