#include "ValueFormats.h"

#include "DateValue.h"

#include <algorithm>
#include <cmath>

namespace {
// Besides ',' and '.', blanks, the apostrophe, the no-break space (U+00A0), the narrow no-break
// space (U+202F) and the right single quotation mark (U+2019) group digits; whichever of ',' and
// '.' is the decimal point never does.
bool isGrouping(QChar c, QChar decimalPoint) {
    return c != decimalPoint && (c == u',' || c == u'.' || c == u' ' || c == u'\'' ||
                                 c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2019));
}

// Exactly three ASCII capitals, as in "EUR"; lower case or accented letters are no code.
bool isCurrencyCode(QStringView word) {
    return word.size() == 3 &&
           std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

// The text without blanks, currency symbols and codes at either end.
QStringView withoutCurrency(QStringView text) {
    QStringView rest = text.trimmed();
    // Each pass peels one symbol, blank or code, trying the front first, until a pass removes
    // nothing: "EUR 9,99" loses "EUR", then the blank, leaving "9,99".
    for (bool changed = true; changed && !rest.isEmpty();) {
        changed = false;
        if (rest.front().category() == QChar::Symbol_Currency || rest.front().isSpace()) {
            rest = rest.mid(1);
            changed = true;
        } else if (rest.back().category() == QChar::Symbol_Currency || rest.back().isSpace()) {
            rest.chop(1);
            changed = true;
        } else if (rest.size() > 3 && isCurrencyCode(rest.left(3)) && !rest.at(3).isLetter()) {
            rest = rest.mid(3);
            changed = true;
        } else if (rest.size() > 3 && isCurrencyCode(rest.right(3)) &&
                   !rest.at(rest.size() - 4).isLetter()) {
            rest.chop(3);
            changed = true;
        }
    }
    return rest;
}

// Digits grouped by threes after the first group, one grouping character
// throughout; appended to digits without the grouping.
bool readWholePart(QStringView text, QChar decimalPoint, QString& digits) {
    QChar grouping;
    int groupLength = 0;
    bool grouped = false;
    for (const QChar c : text) {
        if (c.isDigit()) {
            // Each digit is stored as its ASCII digit through digitValue(), so digits of other
            // scripts read the same.
            digits += QChar(u'0' + c.digitValue());
            ++groupLength;
            continue;
        }
        // A separator fails when it is no grouping character, comes first or right after another,
        // ends a later group of other than three digits, differs from the one used before, or
        // follows a first group longer than three; "1234.567" with ',' as the point fails at the
        // '.'.
        if (!isGrouping(c, decimalPoint) || groupLength == 0 || (grouped && groupLength != 3) ||
            (!grouping.isNull() && c != grouping) || (groupLength > 3 && !grouped))
            return false;
        grouping = c;
        grouped = true;
        groupLength = 0;
    }
    // Once grouped, the last group needs three digits ("1.234" gives 1234, "12.34" fails); a
    // trailing separator fails, while an empty text passes with no digits, so ".5" may have an
    // empty whole part.
    return groupLength > 0 ? !grouped || groupLength == 3 : !grouped && digits.isEmpty();
}

// The three numbers of a date with the digit count of each; the counts decide which number is the
// year.
struct DateParts {
    int numbers[3] = {0, 0, 0};
    int lengths[3] = {0, 0, 0};
    int count = 0;
};

// Three numbers and what follows them (the time of day, if any).
bool readDateParts(QStringView text, DateParts& parts, QStringView& rest) {
    qsizetype i = 0;
    while (parts.count < 3) {
        const qsizetype start = i;
        int value = 0;
        // One to four digits per number; a fifth digit fails rather than starting another number.
        while (i < text.size() && text.at(i).isDigit() && i - start < 4)
            value = value * 10 + text.at(i++).digitValue();
        if (i == start || (i < text.size() && text.at(i).isDigit()))
            return false;
        parts.numbers[parts.count] = value;
        parts.lengths[parts.count++] = int(i - start);
        if (parts.count == 3)
            break;
        const qsizetype separatorStart = i;
        while (i < text.size() && (text.at(i) == u'.' || text.at(i) == u'/' || text.at(i) == u'-' ||
                                   text.at(i).isSpace()))
            ++i;
        // One or two separator characters between numbers, so "5. 1. 2020" and "2020-01-05" both
        // read.
        if (i == separatorStart || i - separatorStart > 2)
            return false;
    }
    // rest starts right after the third number, so a time after a blank or a 'T' reaches
    // timeOfDay.
    rest = text.mid(i);
    return true;
}

std::optional<QTime> timeOfDay(QStringView text) {
    QStringView rest = text.trimmed();
    // Drops the 'T' of the ISO form "2020-01-05T13:05".
    if (rest.startsWith(u'T'))
        rest = rest.mid(1);
    // A date with nothing after it is taken at midnight.
    if (rest.isEmpty())
        return QTime(0, 0);
    int hourShift = -1; // none: a 24-hour clock
    const QStringView end = rest.right(2);
    if (end.compare(u"AM", Qt::CaseInsensitive) == 0 ||
        end.compare(u"PM", Qt::CaseInsensitive) == 0) {
        hourShift = end.compare(u"PM", Qt::CaseInsensitive) == 0 ? 12 : 0;
        rest = rest.chopped(2).trimmed();
    }
    const auto pieces = rest.split(u':');
    // Hours and minutes with optional seconds, each piece one or two characters.
    if (pieces.size() < 2 || pieces.size() > 3)
        return std::nullopt;
    int values[3] = {0, 0, 0};
    for (int i = 0; i < pieces.size(); ++i) {
        bool ok = false;
        values[i] = pieces.at(i).toInt(&ok);
        if (!ok || pieces.at(i).size() > 2)
            return std::nullopt;
    }
    if (hourShift >= 0) {
        if (values[0] < 1 || values[0] > 12)
            return std::nullopt;
        // With AM or PM the hour must be 1 to 12; % 12 turns 12 into 0 before the shift, so 12 AM
        // is 0, 12 PM is 12 and "1:05:30 PM" is 13:05:30.
        values[0] = values[0] % 12 + hourShift;
    }
    // QTime refuses out-of-range parts such as 24:00 or 10:60.
    const QTime time(values[0], values[1], values[2]);
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

int fullYear(int year, int digits) {
    if (digits > 2)
        return year;
    // Years of one or two digits fall in 1930 to 2029: 29 gives 2029, 30 gives 1930.
    return year < 30 ? 2000 + year : 1900 + year;
}
} // namespace

ValueFormats regionalFormats(const QLocale& locale) {
    ValueFormats formats;
    const QString shortForm = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = shortForm.indexOf(u'd');
    const qsizetype month = shortForm.indexOf(u'M');
    const qsizetype year = shortForm.indexOf(u'y');
    // The first 'd', 'M' and 'y' of the short date pattern set the order: "M/d/yy" gives
    // month-day-year, "dd.MM.yyyy" day-month-year; when neither year nor month leads,
    // day-month-year.
    formats.dateOrder = year >= 0 && year < day && year < month ? DateOrder::YearMonthDay
                        : month >= 0 && month < day             ? DateOrder::MonthDayYear
                                                                : DateOrder::DayMonthYear;
    // A pattern without '.', '/' or '-' keeps the default '.'.
    for (const QChar c : shortForm)
        if (c == u'.' || c == u'/' || c == u'-') {
            formats.dateSeparator = c;
            break;
        }
    formats.decimalPoint =
        locale.decimalPoint().size() == 1 ? locale.decimalPoint().front() : QChar(u'.');
    // Only ',' and '.' are kept; any other mark, or one longer than a character, becomes '.'.
    if (formats.decimalPoint != u',')
        formats.decimalPoint = u'.';
    return formats;
}

QString currencyOf(QStringView text) {
    const QStringView trimmed = text.trimmed();
    const QStringView number = withoutCurrency(trimmed);
    // Nothing was stripped, so there is no currency.
    if (number.size() == trimmed.size())
        return QString();
    const qsizetype at = trimmed.indexOf(number);
    // The stripped text at both ends, joined: "1.234,56 €" gives "€", "EUR 9,99" gives "EUR".
    return (trimmed.left(at).toString() + trimmed.mid(at + number.size()).toString()).trimmed();
}

std::optional<double> formattedNumber(QStringView text, const ValueFormats& formats) {
    QStringView rest = withoutCurrency(text);
    bool negative = false;
    // A leading '-', '+' or Unicode minus (U+2212), or else a trailing '-'; currency marks are
    // stripped again after the sign, so "-$5" and "$1,234.50-" read, while "-5-" fails on its last
    // '-'.
    if (rest.startsWith(u'-') || rest.startsWith(u'+') || rest.startsWith(QChar(0x2212))) {
        negative = rest.front() != u'+';
        rest = withoutCurrency(rest.mid(1));
    } else if (rest.endsWith(u'-')) {
        negative = true;
        rest = withoutCurrency(rest.chopped(1));
    }
    if (rest.isEmpty())
        return std::nullopt;
    // Only the first decimal point splits the number; a second one fails in the fraction as a
    // non-digit.
    const qsizetype point = rest.indexOf(formats.decimalPoint);
    QString digits;
    digits.reserve(rest.size() + 2);
    if (!readWholePart(point < 0 ? rest : rest.left(point), formats.decimalPoint, digits))
        return std::nullopt;
    if (point >= 0) {
        const QStringView fraction = rest.mid(point + 1);
        // A decimal point with no digits on either side is refused.
        if (fraction.isEmpty() && digits.isEmpty())
            return std::nullopt;
        digits += u'.';
        for (const QChar c : fraction) {
            if (!c.isDigit())
                return std::nullopt;
            digits += QChar(u'0' + c.digitValue());
        }
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> formattedDate(QStringView text, const ValueFormats& formats) {
    DateParts parts;
    QStringView rest;
    if (!readDateParts(text.trimmed(), parts, rest))
        return std::nullopt;
    const auto time = timeOfDay(rest);
    if (!time)
        return std::nullopt;
    const int* n = parts.numbers;
    int year = 0, month = 0, day = 0;
    // A year of four digits places itself; two-digit years follow the order.
    const bool yearFirst = parts.lengths[0] == 4 ||
                           (formats.dateOrder == DateOrder::YearMonthDay && parts.lengths[2] <= 2);
    if (yearFirst) {
        year = fullYear(n[0], parts.lengths[0]);
        month = n[1];
        day = n[2];
        // With the year first, the last number is the day and may have at most two digits.
        if (parts.lengths[2] > 2)
            return std::nullopt;
    } else {
        // A last number of one or three digits is no year.
        if (parts.lengths[2] == 1 || parts.lengths[2] == 3)
            return std::nullopt;
        year = fullYear(n[2], parts.lengths[2]);
        // Year-month-day order lands here only when the last number has four digits, and is then
        // read day first: "05.01.2020" gives 5 January 2020; month-day-year reads "1/5/2020" as 5
        // January.
        const bool dayFirst = formats.dateOrder != DateOrder::MonthDayYear;
        day = dayFirst ? n[0] : n[1];
        month = dayFirst ? n[1] : n[0];
    }
    const QDate date(year, month, day);
    // QDate refuses days a month lacks, such as 30 February; year 0 is refused too.
    if (!date.isValid() || year < 1)
        return std::nullopt;
    // The time is taken as UTC, so no time zone shifts the date.
    return dateValueFromDateTime(QDateTime(date, *time, Qt::UTC));
}
