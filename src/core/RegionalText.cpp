#include "RegionalText.h"

#include "DateValue.h"

#include <cmath>

namespace {
const QString kTimeOfDayFormat = QStringLiteral("H:mm:ss");
constexpr double kMoneyLimit = 9223372036854775807.0;

// The regional short date, its year written with four digits.
QString fullYearFormat(const QLocale& locale) {
    QString strFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!strFormat.contains(QStringLiteral("yyyy")))
        strFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return strFormat;
}

QStringList dateFormats(const QLocale& locale) {
    return {fullYearFormat(locale), locale.dateFormat(QLocale::ShortFormat),
            locale.dateFormat(QLocale::LongFormat), QStringLiteral("yyyy-MM-dd")};
}

// No time of day first, then the forms a user types or the pages show.
QStringList timeFormats(const QLocale& locale) {
    return {QString(), kTimeOfDayFormat, QStringLiteral("H:mm"),
            locale.timeFormat(QLocale::ShortFormat), locale.timeFormat(QLocale::LongFormat)};
}

// A two-digit year reads as 1930 to 2029.
QDateTime withCenturyWindow(const QDateTime& dateTime, const QString& strDateFormat) {
    if (strDateFormat.contains(QStringLiteral("yyyy")) || dateTime.date().year() >= 1930)
        return dateTime;
    return dateTime.addYears(100);
}

// A sign written after the number is put in front of it.
QString takeSign(QString& strText, const QLocale& locale) {
    for (const QString& strSign : {locale.negativeSign(), locale.positiveSign()}) {
        if (strText.startsWith(strSign)) {
            strText = strText.mid(strSign.size()).trimmed();
            return strSign;
        }
        if (strText.endsWith(strSign)) {
            strText = strText.chopped(strSign.size()).trimmed();
            return strSign;
        }
    }
    return QString();
}

void dropCurrencySymbol(QString& strText, const QLocale& locale) {
    const QString strSymbol = locale.currencySymbol(QLocale::CurrencySymbol);
    if (strSymbol.isEmpty())
        return;
    if (strText.startsWith(strSymbol))
        strText = strText.mid(strSymbol.size()).trimmed();
    else if (strText.endsWith(strSymbol))
        strText = strText.chopped(strSymbol.size()).trimmed();
}

// The number alone, its sign in front: blanks, the currency symbol and a
// trailing sign removed ("$ 12.50-" gives "-12.50").
QString plainNumber(const QString& strText, const QLocale& locale) {
    QString strRest = strText.trimmed();
    dropCurrencySymbol(strRest, locale);
    const QString strSign = takeSign(strRest, locale);
    dropCurrencySymbol(strRest, locale);
    return strRest.isEmpty() ? QString() : strSign + strRest;
}
} // namespace

QString costText(qint64 curCost, const QString& strSymbol, const QLocale& locale) {
    QString strNumber = QString::number(curCost / 10000);
    qint64 lngFraction = std::llabs(curCost % 10000);
    if (curCost < 0 && curCost > -10000)
        strNumber = QStringLiteral("-0");
    if (lngFraction) {
        QString strDigits = QString::number(lngFraction).rightJustified(4, u'0');
        while (strDigits.endsWith(u'0'))
            strDigits.chop(1);
        strNumber += locale.decimalPoint() + strDigits;
    }
    return strSymbol + u' ' + strNumber;
}

QString ratioText(double dblRatio, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(dblRatio, 'g', 15);
}

QString runningTimeText(qint16 intSeconds) {
    const int t = intSeconds;
    const int h = t / 3600, m = (t % 3600) / 60, s = t % 60;
    auto pad = [](int n) {
        const QString strText = QString::number(n);
        return strText.size() == 1 ? u'0' + strText : strText;
    };
    return QString::number(h) + u':' + pad(m) + u':' + pad(s);
}

QString dateText(double datValue, const QLocale& locale) {
    const QDateTime dateTime = dateTimeFromDateValue(datValue);
    QString strText = locale.toString(dateTime.date(), fullYearFormat(locale));
    if (dateTime.time() != QTime(0, 0))
        strText += u' ' + locale.toString(dateTime.time(), kTimeOfDayFormat);
    return strText;
}

// Four digits at least, so that a year before 1000 reads back as a year.
QString yearText(double datValue) {
    return QString::number(yearOfDateValue(datValue)).rightJustified(4, u'0');
}

std::optional<double> numericTextValue(const QString& strText, const QLocale& locale) {
    const QString strNumber = plainNumber(strText, locale);
    if (strNumber.isEmpty())
        return std::nullopt;
    bool blnOk = false;
    const double dblValue = locale.toDouble(strNumber, &blnOk);
    if (!blnOk || !std::isfinite(dblValue))
        return std::nullopt;
    return dblValue;
}

std::optional<qint64> moneyTextValue(const QString& strText, const QLocale& locale) {
    const std::optional<double> value = numericTextValue(strText, locale);
    if (!value)
        return std::nullopt;
    // Halves go to the even neighbour, as every conversion to money does.
    const double dblUnits = std::nearbyint(*value * 10000.0);
    if (std::fabs(dblUnits) >= kMoneyLimit)
        return std::nullopt;
    return qint64(dblUnits);
}

std::optional<double> dateTextValue(const QString& strText, const QLocale& locale) {
    const QString strTrimmed = strText.simplified();
    if (strTrimmed.isEmpty())
        return std::nullopt;
    for (const QString& strDateFormat : dateFormats(locale)) {
        for (const QString& strTimeFormat : timeFormats(locale)) {
            const QString strFormat =
                strTimeFormat.isEmpty() ? strDateFormat : strDateFormat + u' ' + strTimeFormat;
            const QDateTime dateTime = locale.toDateTime(strTrimmed, strFormat);
            if (dateTime.isValid())
                return dateValueFromDateTime(withCenturyWindow(dateTime, strDateFormat));
        }
    }
    return std::nullopt;
}

std::optional<double> yearTextValue(const QString& strText, const QLocale& locale) {
    if (strText.size() != 4 || !numericTextValue(strText, locale))
        return std::nullopt;
    // Numeric, but only plain digits name a year: "19.5", "-199", "1e03" and "0000" do not.
    const QString strDigits = strText.trimmed();
    for (const QChar ch : strDigits)
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
    const int intYear = strDigits.toInt();
    if (intYear < 1)
        return std::nullopt;
    return dateValueFromDateTime(QDateTime(QDate(intYear, 1, 1), QTime(0, 0)));
}
