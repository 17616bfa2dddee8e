/*
 * Turns a disc's stored values into text for a locale and reads typed text back. Cost is a whole
 * number of ten-thousandths, the running time is seconds, and dates are doubles converted through
 * the date-value functions. Each parser gives no value when the text does not read as one.
 */
#include "RegionalText.h"

#include "DateValue.h"

#include <cmath>

QString costText(qint64 curCost, const QString& strSymbol, const QLocale& locale) {
    QString strNumber = QString::number(curCost / 10000);
    qint64 lngFraction = std::llabs(curCost % 10000);
    // Integer division truncates toward zero, so a cost between -1 and 0 would lose its sign:
    // -2500 gives "0" and fraction 2500, shown as "-0.25".
    if (curCost < 0 && curCost > -10000)
        strNumber = QStringLiteral("-0");
    if (lngFraction) {
        // Padded to four digits, then trailing zeros dropped: 1230050 gives 123 and "0050", shown
        // as "123.005".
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
    // Hours do not wrap at 24 and minutes and seconds get two digits: 5430 gives "1:30:30".
    const int h = t / 3600, m = (t % 3600) / 60, s = t % 60;
    auto pad = [](int n) {
        const QString strText = QString::number(n);
        return strText.size() == 1 ? u'0' + strText : strText;
    };
    return QString::number(h) + u':' + pad(m) + u':' + pad(s);
}

QString dateText(double datValue, const QLocale& locale) {
    const QDateTime dateTime = dateTimeFromDateValue(datValue);
    QString strFormat = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year in the short format is widened, so "M/d/yy" becomes "M/d/yyyy".
    if (!strFormat.contains(QStringLiteral("yyyy")))
        strFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    QString strText = locale.toString(dateTime.date(), strFormat);
    if (dateTime.time() != QTime(0, 0))
        strText += u' ' + locale.toString(dateTime.time(), QStringLiteral("H:mm:ss"));
    return strText;
}

QString yearText(double datValue) { return QString::number(yearOfDateValue(datValue)); }

std::optional<double> numericTextValue(const QString& strText, const QLocale& locale) {
    QString strClean = strText.trimmed();
    const QString strSymbol = locale.currencySymbol(QLocale::CurrencySymbol);
    if (!strSymbol.isEmpty())
        strClean.remove(strSymbol);
    strClean = strClean.trimmed();
    bool blnOk = false;
    const double dblValue = locale.toDouble(strClean, &blnOk);
    if (!blnOk || !std::isfinite(dblValue))
        return std::nullopt;
    return dblValue;
}

std::optional<qint64> moneyTextValue(const QString& strText, const QLocale& locale) {
    const std::optional<double> value = numericTextValue(strText, locale);
    // The bound keeps the value times 10000 inside a signed 64-bit integer; 12.34567 rounds to
    // 123457.
    if (!value || std::fabs(*value) > 922337203685477.0)
        return std::nullopt;
    return qint64(std::llround(*value * 10000.0));
}

std::optional<double> dateTextValue(const QString& strText, const QLocale& locale) {
    QString strFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!strFormat.contains(QStringLiteral("yyyy")))
        strFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    // Parsed with the same widened format dateText writes, so a shown date reads back as midnight
    // of that day.
    const QDate date = locale.toDate(strText.trimmed(), strFormat);
    if (!date.isValid())
        return std::nullopt;
    return dateValueFromDateTime(QDateTime(date, QTime(0, 0)));
}

std::optional<double> yearTextValue(const QString& strText, const QLocale& locale) {
    // Only four characters the locale reads as a number, making a year of 1 or more, are accepted;
    // the value is midnight on 1 January.
    if (strText.size() != 4 || !numericTextValue(strText, locale))
        return std::nullopt;
    bool blnOk = false;
    const int intYear = strText.toInt(&blnOk);
    if (!blnOk || intYear < 1)
        return std::nullopt;
    return dateValueFromDateTime(QDateTime(QDate(intYear, 1, 1), QTime(0, 0)));
}
