/*
 * Turns a stored command's leading PARAMETERS declaration into SQLite named parameters, and finds
 * the column that a statement's final ORDER BY names. translateJetSql strips the declaration and
 * then passes the remaining text through markParameter once for each declared name. markParameter
 * scans the text once and tracks quoted spans, so text inside quotes or brackets is never
 * rewritten. orderByColumn looks only at the statement's tail.
 */
#include "JetSql.h"

#include <QRegularExpression>

namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Replaces bare occurrences of a name outside quotes; "Discs.ID" or "IDs" stay.
QString markParameter(const QString& strSql, const QString& strName) {
    QString result;
    QChar quote;
    for (qsizetype i = 0; i < strSql.size(); ++i) {
        const QChar c = strSql.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            result += c;
            continue;
        }
        // A bracketed name closes on ']', and each other quote mark closes on itself; a doubled
        // quote simply closes the span and opens it again.
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            quote = (c == u'[') ? QChar(u']') : c;
            result += c;
            continue;
        }
        // A word starts only after a non-word character other than '.' or ':', so a name already
        // marked as ":ID" is not marked a second time.
        const bool startsWord = (i == 0 || (!isWordChar(strSql.at(i - 1)) && strSql.at(i - 1) != u'.' &&
                                            strSql.at(i - 1) != u':'));
        if (startsWord && strSql.mid(i, strName.size()).compare(strName, Qt::CaseInsensitive) == 0) {
            const qsizetype end = i + strName.size();
            if (end == strSql.size() || !isWordChar(strSql.at(end))) {
                // The declared spelling replaces the match whatever its case: with the name ID,
                // "WHERE id = 1" becomes "WHERE :ID = 1".
                result += u':' + strName;
                i = end - 1;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace

TranslatedSql translateJetSql(const QString& strSql) {
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*PARAMETERS\\s+([^;]*);\\s*"), QRegularExpression::CaseInsensitiveOption);
    TranslatedSql translated{strSql, {}};
    const QRegularExpressionMatch match = declaration.match(strSql);
    if (!match.hasMatch())
        return translated;
    translated.strSql = strSql.mid(match.capturedEnd());
    for (const QString& strItem : match.captured(1).split(u',', Qt::SkipEmptyParts)) {
        // Only the first word of each item is the name: "PARAMETERS Title Text, Year Short;"
        // declares Title and Year, in that order.
        const QString strName = strItem.trimmed().section(u' ', 0, 0);
        if (strName.isEmpty())
            continue;
        translated.strParameters << strName;
        translated.strSql = markParameter(translated.strSql, strName);
    }
    return translated;
}

QString orderByColumn(const QString& strSql) {
    // The pattern is anchored at the end, so only one trailing key matches: "... ORDER BY
    // Discs.strTitle;" gives strTitle without its table, and a trailing DESC or a second key gives
    // empty.
    static const QRegularExpression orderBy(
        QStringLiteral("ORDER\\s+BY\\s+([`\\w\\s]+\\.)?`?(\\w+)`?\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = orderBy.match(strSql);
    return match.hasMatch() ? match.captured(2) : QString();
}
