/*
 * Reads the texts of an imported catalogue as numbers, money, dates, running times, flags,
 * reviews, ratios, video systems and disc formats, giving none when a text is not one. Numbers and
 * dates try the file's own formats first and then the plain C-locale form. Dates first try a fast
 * fixed form and try regional words last. Money is kept as a count of ten-thousandths in a qint64.
 */
#include "TextValues.h"

#include "ColumnMatching.h"
#include "DateValue.h"
#include "RegionalText.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace {
// This is the largest qint64 as a double; amounts in ten-thousandths at or past it would not fit.
constexpr double kMoneyLimit = 9223372036854775807.0;

// Blanks and currency symbols of any country around the number.
QString withoutCurrency(const QString& text) {
    // Only the ends are stripped, so "$ 12.50 USD" keeps any letters of a code, while "€12,50 "
    // becomes "12,50".
    QString rest = text.trimmed();
    while (!rest.isEmpty() &&
           (rest.front().category() == QChar::Symbol_Currency || rest.front().isSpace()))
        rest.remove(0, 1);
    while (!rest.isEmpty() &&
           (rest.back().category() == QChar::Symbol_Currency || rest.back().isSpace()))
        rest.chop(1);
    return rest;
}

std::optional<double> plainNumber(const QString& text) {
    bool ok = false;
    // The C locale reads only a dot as the decimal mark, so "1234.56" is read and "1234,56" is
    // not.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    // toInt takes only whole numbers, so "4.5" gives none.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}
} // namespace

std::optional<double> importedNumber(const QString& text, const ValueFormats& formats) {
    if (const auto value = formattedNumber(text, formats))
        return value;
    return plainNumber(text);
}

std::optional<qint64> importedMoney(const QString& text, const ValueFormats& formats) {
    auto value = formattedNumber(text, formats);
    if (!value)
        value = plainNumber(withoutCurrency(text));
    if (!value)
        return std::nullopt;
    // Rounding to the nearest ten-thousandth: "12.34567" gives 123457.
    const double units = std::nearbyint(*value * 10000.0);
    if (std::fabs(units) >= kMoneyLimit)
        return std::nullopt;
    return qint64(units);
}

namespace {
// A plain yyyy-MM-dd date or a year alone, read without Qt's date parser:
// its local-time checks ask the C library, which looks at the time zone file
// every time, and a catalogue holds these forms in most rows.
std::optional<double> plainDateOrYear(const QString& text) {
    // Both patterns are static, so they are compiled once across all calls.
    static const QRegularExpression isoDate(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
    const QRegularExpressionMatch match = isoDate.match(text);
    if (match.hasMatch()) {
        // A date such as 2004-02-30 fails isValid and falls through to the year check, which then
        // does not match either.
        const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                         match.captured(3).toInt());
        if (date.isValid())
            return dateValueFromDateTime(QDateTime(date, QTime(0, 0), Qt::UTC));
    }
    // A year of 0000 gives 0 and is refused below, so only years 1 and later count.
    const int yearNumber = year.match(text).hasMatch() ? text.toInt() : 0;
    if (yearNumber >= 1)
        return dateValueFromDateTime(QDateTime(QDate(yearNumber, 1, 1), QTime(0, 0), Qt::UTC));
    return std::nullopt;
}
} // namespace

std::optional<double> importedDate(const QString& text, const ValueFormats& formats,
                                   const QLocale& locale) {
    // Trimming happens once here, because the fixed patterns are anchored and would miss text with
    // blanks around it.
    const QString trimmed = text.trimmed();
    if (const auto value = plainDateOrYear(trimmed))
        return value;
    if (const auto value = formattedDate(trimmed, formats))
        return value;
    // Numbers alone were read in the file's order above, or are no date.
    const bool hasLetters =
        std::any_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isLetter(); });
    // Text with no letters gets only a regional year. Text with words such as month names tries a
    // regional long date, then a year.
    if (!hasLetters)
        return yearTextValue(trimmed, locale);
    if (const auto value = dateTextValue(trimmed, locale))
        return value;
    return yearTextValue(trimmed, locale);
}

std::optional<qint64> importedRunningTime(const QString& text) {
    static const QRegularExpression minutes(QStringLiteral("^(\\d+)\\s*(m|min|mins|minutes)?\\.?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression clock(QStringLiteral("^(\\d+):([0-5]\\d)(?::([0-5]\\d))?$"));
    const QString trimmed = text.trimmed();
    QRegularExpressionMatch match = minutes.match(trimmed);
    // Minutes become seconds: "117 min" gives 7020.
    if (match.hasMatch())
        return match.captured(1).toLongLong() * 60;
    match = clock.match(trimmed);
    // Hours and minutes, with optional seconds: "1:57" gives 7020 and "1:57:30" gives 7050. The
    // hours are not limited, so "30:00" gives 108000.
    if (match.hasMatch())
        return match.captured(1).toLongLong() * 3600 + match.captured(2).toInt() * 60 +
               match.captured(3).toInt();
    return std::nullopt;
}

std::optional<bool> importedFlag(const QString& text) {
    // Keys are lower case, and the text is trimmed and lowered before the lookup, so "YES" and "
    // No " both match. An empty text is a no.
    static const QHash<QString, bool> words = {
        {QString(), false},           {QStringLiteral("no"), false},
        {QStringLiteral("n"), false}, {QStringLiteral("false"), false},
        {QStringLiteral("0"), false}, {QStringLiteral("yes"), true},
        {QStringLiteral("y"), true},  {QStringLiteral("true"), true},
        {QStringLiteral("1"), true},  {QStringLiteral("-1"), true},
        {QStringLiteral("x"), true},
    };
    const auto found = words.constFind(text.trimmed().toLower());
    return found == words.constEnd() ? std::nullopt : std::optional<bool>(*found);
}

std::optional<int> importedReview(const QString& text) {
    const QString trimmed = text.trimmed();
    // One to five filled stars or asterisks, followed only by hollow stars: "★★★☆☆" gives 3 and
    // "***" gives 3.
    static const QRegularExpression stars(QStringLiteral("^([★*]{1,5})[☆]*$"));
    const QRegularExpressionMatch starMatch = stars.match(trimmed);
    if (starMatch.hasMatch())
        return int(starMatch.capturedLength(1));
    // Five hollow stars mean a review of none, which the pattern above cannot match because it
    // needs at least one filled star.
    if (trimmed.size() == 5 && trimmed.count(u'☆') == 5)
        return 0;
    // A text with no slash is a score out of 5, so "4" gives 4. With a slash, "8/10" splits into 8
    // and 10.
    const QString score = trimmed.section(u'/', 0, 0);
    const QString scale = trimmed.contains(u'/') ? trimmed.section(u'/', 1) : QStringLiteral("5");
    const auto value = wholeNumber(score);
    const auto outOf = wholeNumber(scale);
    if (!value || !outOf || *value < 0)
        return std::nullopt;
    if (*outOf == 5 && *value <= 5)
        return *value;
    // Tens are halved with halves rounded up: 8/10 gives 4, 7/10 gives 4, and 1/10 gives 1.
    if (*outOf == 10 && *value <= 10)
        return (*value + 1) / 2;
    return std::nullopt;
}

std::optional<double> importedRatio(const QString& text, const ValueFormats& formats) {
    const QString trimmed = text.trimmed();
    // A ratio without a colon is read as a single number, so "1.85" gives 1.85.
    if (!trimmed.contains(u':'))
        return importedNumber(trimmed, formats);
    // Each side is read as a number: "16:9" gives about 1.78 and "1.85:1" gives 1.85. A height of
    // 0 is refused so there is no division by zero.
    const auto width = importedNumber(trimmed.section(u':', 0, 0), formats);
    const auto height = importedNumber(trimmed.section(u':', 1), formats);
    if (!width || !height || *height == 0)
        return std::nullopt;
    return *width / *height;
}

std::optional<bool> importedVideoSystem(const QString& text) {
    const QString key = matchKey(text);
    // The matchKey forms of NTSC and PAL are checked first; any other text is read as a flag,
    // where yes means true.
    if (key == QLatin1String("ntsc"))
        return true;
    if (key == QLatin1String("pal"))
        return false;
    return importedFlag(text);
}

std::optional<int> importedDiscFormat(const QString& text) {
    static const QHash<QString, int> names = {
        {QString(), 0},
        {QStringLiteral("0"), 0},
        {QStringLiteral("none"), 0},
        {QStringLiteral("dvd"), 0},
        {QStringLiteral("dvd5"), 0},
        {QStringLiteral("singlelayer"), 0},
        {QStringLiteral("1"), 1},
        {QStringLiteral("duallayer"), 1},
        {QStringLiteral("dvd9"), 1},
        {QStringLiteral("2"), 2},
        {QStringLiteral("dualsided"), 2},
        {QStringLiteral("dvd10"), 2},
        {QStringLiteral("3"), 3},
        {QStringLiteral("flipper"), 3},
    };
    // Keys are looked up in the form matchKey gives, so the table lists names in that form, such
    // as "duallayer" for "Dual Layer". An empty text is 0.
    const auto found = names.constFind(matchKey(text));
    return found == names.constEnd() ? std::nullopt : std::optional<int>(*found);
}
