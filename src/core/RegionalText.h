#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// Texts of the General and Audio / Video pages in the user's regional
// settings, both ways. What the pages show reads back to the same value.

// Cost: symbol, a blank, the amount with the regional decimal separator, no
// grouping and no trailing zeros ("$ 19.99", "$ 20", "$ -3.5").
QString costText(qint64 cost, const QString& symbol, const QLocale& locale = QLocale::system());
// The shortest decimal form with at most 15 significant digits ("1.85", "2").
QString ratioText(double ratio, const QLocale& locale = QLocale::system());
// h:mm:ss, hours not padded; negative times keep their sign ("-1:00:00").
QString runningTimeText(qint16 seconds);
// The regional short date with a four-digit year, and the time when not midnight.
QString dateText(double value, const QLocale& locale = QLocale::system());
// The year of a date value in decimal digits, at least four ("0999").
QString yearText(double value);

// A numeric text: one number in the regional format, with optional blanks,
// sign (leading or trailing), grouping, decimal separator, exponent and currency symbol.
std::optional<double> numericTextValue(const QString& text,
                                       const QLocale& locale = QLocale::system());
// A numeric text as money, rounded to four decimals (halves to even); none
// beyond the money range.
std::optional<qint64> moneyTextValue(const QString& text,
                                     const QLocale& locale = QLocale::system());
// A date text in the regional short or long form (or yyyy-MM-dd), with an
// optional time of day, as a date value. Two-digit years read as 1930 to 2029.
std::optional<double> dateTextValue(const QString& text, const QLocale& locale = QLocale::system());
// A four-character numeric text whose digits name a year from 1 to 9999
// (blanks around them allowed): 1 January of that year.
std::optional<double> yearTextValue(const QString& text, const QLocale& locale = QLocale::system());
