#include "RegionalText.h"

#include "DateValue.h"

#include <cmath>

namespace {
const QString kTimeOfDayFormat = QStringLiteral("H:mm:ss");
// The double nearest the qint64 maximum is 2^63, so rejecting magnitudes at or above it keeps the
// cast in moneyTextValue in range.
constexpr double kMoneyLimit = 9223372036854775807.0;

// The regional short date, its year written with four digits.
QString fullYearFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

// dateTextValue takes the first format that parses, so the four-digit-year form that dateText
// writes is tried before the regional forms.
QStringList dateFormats(const QLocale& locale) {
    return {fullYearFormat(locale), locale.dateFormat(QLocale::ShortFormat),
            locale.dateFormat(QLocale::LongFormat), QStringLiteral("yyyy-MM-dd")};
}

// No time of day first, then the forms a user types or the pages show.
QStringList timeFormats(const QLocale& locale) {
    // The empty entry lets a date stand alone; H:mm:ss is the form dateText appends.
    return {QString(), kTimeOfDayFormat, QStringLiteral("H:mm"),
            locale.timeFormat(QLocale::ShortFormat), locale.timeFormat(QLocale::LongFormat)};
}

// A two-digit year reads as 1930 to 2029.
QDateTime withCenturyWindow(const QDateTime& dateTime, const QString& dateFormat) {
    // QDateTime reads "yy" as 1900 to 1999, so only years before 1930 move up a century: "05"
    // gives 1905 and then 2005, while "45" stays 1945.
    if (dateFormat.contains(QStringLiteral("yyyy")) || dateTime.date().year() >= 1930)
        return dateTime;
    return dateTime.addYears(100);
}

// A sign written after the number is put in front of it.
QString takeSign(QString& text, const QLocale& locale) {
    // The negative sign is tried before the positive one, each first in front and then behind; the
    // first match is cut off and returned.
    for (const QString& signText : {locale.negativeSign(), locale.positiveSign()}) {
        if (text.startsWith(signText)) {
            text = text.mid(signText.size()).trimmed();
            return signText;
        }
        if (text.endsWith(signText)) {
            text = text.chopped(signText.size()).trimmed();
            return signText;
        }
    }
    return QString();
}

void dropCurrencySymbol(QString& text, const QLocale& locale) {
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    if (symbol.isEmpty())
        return;
    if (text.startsWith(symbol))
        text = text.mid(symbol.size()).trimmed();
    else if (text.endsWith(symbol))
        text = text.chopped(symbol.size()).trimmed();
}

// The number alone, its sign in front: blanks, the currency symbol and a
// trailing sign removed ("$ 12.50-" gives "-12.50").
QString plainNumber(const QString& text, const QLocale& locale) {
    QString rest = text.trimmed();
    dropCurrencySymbol(rest, locale);
    const QString signText = takeSign(rest, locale);
    // Dropped a second time because the symbol may follow a leading sign: "-$5" is untouched by
    // the first pass, loses its sign, then loses the symbol, giving "-5".
    dropCurrencySymbol(rest, locale);
    return rest.isEmpty() ? QString() : signText + rest;
}
} // namespace

QString costText(qint64 cost, const QString& symbol, const QLocale& locale) {
    // cost holds ten-thousandths of a unit and division truncates toward zero, so 199900 gives 19,
    // and its fraction 9900 becomes ".99" once trailing zeros are chopped.
    QString numberText = QString::number(cost / 10000);
    qint64 fraction = std::llabs(cost % 10000);
    // Between -1 and 0 the integer part is 0 and would lose the sign: -5000 gives "-0" and then
    // "-0.5".
    if (cost < 0 && cost > -10000)
        numberText = QStringLiteral("-0");
    if (fraction) {
        // Padding keeps the place value: a fraction of 5 becomes "0005", so the text reads
        // ".0005".
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        numberText += locale.decimalPoint() + digits;
    }
    return symbol + u' ' + numberText;
}

QString ratioText(double ratio, const QLocale& locale) {
    QLocale plain = locale;
    // Grouping is turned off, so large ratios show only digits and the decimal separator.
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(ratio, 'g', 15);
}

QString runningTimeText(qint16 seconds) {
    const int t = seconds;
    const int h = t / 3600, m = (t % 3600) / 60, s = t % 60;
    auto pad = [](int n) {
        const QString text = QString::number(n);
        // Minutes and seconds get two digits and hours none: 3725 gives "1:02:05".
        return text.size() == 1 ? u'0' + text : text;
    };
    return QString::number(h) + u':' + pad(m) + u':' + pad(s);
}

QString dateText(double value, const QLocale& locale) {
    const QDateTime dateTime = dateTimeFromDateValue(value);
    QString text = locale.toString(dateTime.date(), fullYearFormat(locale));
    if (dateTime.time() != QTime(0, 0))
        text += u' ' + locale.toString(dateTime.time(), kTimeOfDayFormat);
    return text;
}

// Four digits at least, so that a year before 1000 reads back as a year.
QString yearText(double value) {
    return QString::number(yearOfDateValue(value)).rightJustified(4, u'0');
}

std::optional<double> numericTextValue(const QString& text, const QLocale& locale) {
    const QString number = plainNumber(text, locale);
    if (number.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = locale.toDouble(number, &ok);
    // Rejects text QLocale cannot read, and also infinities and NaN.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> moneyTextValue(const QString& text, const QLocale& locale) {
    const std::optional<double> value = numericTextValue(text, locale);
    if (!value)
        return std::nullopt;
    // Halves go to the even neighbour, as every conversion to money does.
    const double units = std::nearbyint(*value * 10000.0);
    // units is in ten-thousandths ("12.50" gives 125000); a magnitude of 2^63 or more does not fit
    // a qint64.
    if (std::fabs(units) >= kMoneyLimit)
        return std::nullopt;
    return qint64(units);
}

std::optional<double> dateTextValue(const QString& text, const QLocale& locale) {
    // simplified collapses inner blanks to one, matching the single blank that joins the date and
    // time formats below.
    const QString trimmed = text.simplified();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const QString& dateFormat : dateFormats(locale)) {
        for (const QString& timeFormat : timeFormats(locale)) {
            const QString format =
                timeFormat.isEmpty() ? dateFormat : dateFormat + u' ' + timeFormat;
            const QDateTime dateTime = locale.toDateTime(trimmed, format);
            if (dateTime.isValid())
                return dateValueFromDateTime(withCenturyWindow(dateTime, dateFormat));
        }
    }
    return std::nullopt;
}

std::optional<double> yearTextValue(const QString& text, const QLocale& locale) {
    // The length is checked before trimming, so blanks count toward the four characters.
    if (text.size() != 4 || !numericTextValue(text, locale))
        return std::nullopt;
    // Numeric, but only plain digits name a year: "19.5", "-199", "1e03" and "0000" do not.
    const QString digitText = text.trimmed();
    for (const QChar ch : digitText)
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
    const int yearNumber = digitText.toInt();
    // "0000" passes the digit check but names no year.
    if (yearNumber < 1)
        return std::nullopt;
    return dateValueFromDateTime(QDateTime(QDate(yearNumber, 1, 1), QTime(0, 0)));
}
