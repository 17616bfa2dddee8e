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
    if (!entryKey.endsWith(digits) || entryKey.size() == digits.size())
        return false;
    const QString word = entryKey.chopped(digits.size());
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
}
} // namespace

std::optional<qint32> lookupId(const QString& name, const QVector<LookupEntry>& entries) {
    const QString key = matchKey(name);
    if (key.isEmpty())
        return std::nullopt;
    for (const LookupEntry& entry : entries)
        if (matchKey(entry.name) == key)
            return entry.id;
    for (const LookupEntry& entry : entries)
        if (matchKey(withoutBrackets(entry.name)) == key)
            return entry.id;
    const bool digitsOnly =
        std::all_of(key.begin(), key.end(), [](QChar c) { return c.isDigit(); });
    if (digitsOnly)
        for (const LookupEntry& entry : entries)
            if (isWordAndNumber(matchKey(withoutBrackets(entry.name)), key))
                return entry.id;
    return std::nullopt;
}
