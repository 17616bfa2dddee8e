#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// How a catalogue writes its dates and numbers: found from its values (see
// FormatDetection.h) or chosen by the user, for one file.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

struct ValueFormats {
    DateOrder dateOrder = DateOrder::DayMonthYear;
    QChar dateSeparator = u'.'; // as shown in examples; every separator is read
    QChar decimalPoint = u'.';  // the grouping is then any other separator
};

// The forms of the regional settings, taken when a file's values do not tell.
ValueFormats regionalFormats(const QLocale& locale);

// A number in the file's form: an optional sign (leading or trailing),
// digits grouped by threes with one grouping separator, the decimal
// separator; blanks, currency symbols and three-letter currency codes
// around it are dropped ("1.234,56 €", "EUR 9,99", "$1,234.50-").
std::optional<double> formattedNumber(QStringView text, const ValueFormats& formats);

// A date of three numbers in the file's order, separated by '.', '/', '-'
// or blanks, with a two- or four-digit year (two digits: 1930 to 2029), and
// an optional time of day ("13:05", "1:05:30 PM"). A four-digit first
// number is always the year (ISO). As a date value.
std::optional<double> formattedDate(QStringView text, const ValueFormats& formats);

// The currency symbol or code around a number, if any ("€", "EUR").
QString currencyOf(QStringView text);
