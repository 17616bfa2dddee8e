// Numeric, money, date and year texts in the user's regional settings, both ways.
#include "DateValue.h"
#include "ReelboxTest.h"
#include "RegionalText.h"

// Checks the free functions that turn numbers, money, dates and years into regional text and back,
// using en_US, de_DE and fr_FR locales built in each test, so the user's own settings do not
// matter.
class RegionalTextTest : public QObject {
    Q_OBJECT

private slots:
    void numericText_data();
    void numericText();
    void costRoundTrip_data();
    void costRoundTrip();
    void moneyLimits();
    void dateText_data();
    void dateText();
    void dateRoundTrip_data();
    void dateRoundTrip();
    void yearText_data();
    void yearText();
};

namespace {
const double kNone = -9999.0; // the expected value of a text that must be refused
}

// Rows of locale, text and the number it must read as, or kNone for a refusal. Blanks around the
// text and a sign before or after it are allowed, the locale's own currency symbol may stand on
// either side, and exponents read in both locales. "1,2" is refused in en_US because its separator
// does not stand before three digits, and a foreign symbol, such as € under en_US, is refused.
void RegionalTextTest::numericText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    const struct {
        const char *locale, *text;
        double value;
    } rows[] = {
        {"en_US", "12", 12},
        {"en_US", " 12 ", 12},
        {"en_US", "-12", -12},
        {"en_US", "12-", -12},
        {"en_US", "5+", 5},
        {"en_US", "1,234.5", 1234.5},
        {"en_US", "1e03", 1000},
        {"en_US", "1.5E-2", 0.015},
        {"en_US", "$ 19.99", 19.99},
        {"en_US", "$19.99", 19.99},
        {"en_US", "19.99 $", 19.99},
        {"en_US", "$ -3.5", -3.5},
        {"en_US", "-$3.5", -3.5},
        {"en_US", "$ 3.5-", -3.5},
        {"en_US", "", kNone},
        {"en_US", "   ", kNone},
        {"en_US", "abc", kNone},
        {"en_US", "$", kNone},
        {"en_US", "1,2", kNone},
        {"en_US", "12-3", kNone},
        {"en_US", "--5", kNone},
        {"en_US", "-5-", kNone},
        {"en_US", "1.2.3", kNone},
        {"en_US", "inf", kNone},
        {"en_US", "nan", kNone},
        {"en_US", "1e999", kNone},
        {"en_US", "\u20ac 5", kNone},
        {"de_DE", "1.234,5", 1234.5},
        {"de_DE", "12,5", 12.5},
        {"de_DE", "\u20ac 19,99", 19.99},
        {"de_DE", "19,99 \u20ac", 19.99},
        {"de_DE", "12,5-", -12.5},
        {"de_DE", "1e03", 1000},
        {"de_DE", "1,234.5", kNone},
        {"de_DE", "$ 5", kNone},
    };
    // The row name joins locale and text, so each row is named by what it reads.
    for (const auto& row : rows)
        QTest::addRow("%s %s", row.locale, row.text)
            << QString::fromLatin1(row.locale) << QString::fromUtf8(row.text) << row.value;
}

void RegionalTextTest::numericText() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    const std::optional<double> read = numericTextValue(text, QLocale(locale));
    // kNone comes from the same literal in every row, so an exact comparison is enough; on failure
    // the message shows the value that was read.
    if (value == kNone)
        QVERIFY2(!read, qPrintable(QString::number(read.value_or(0))));
    else
        QCOMPARE(read.value_or(kNone), value);
}

// Costs are held in ten-thousandths of the currency: 199900 is 19.99 and -12340001 is -1234.0001.
// The text puts the symbol first, then a blank, the sign and the number, with no grouping and no
// trailing zeros, so 200000 shows as "$ 20".
void RegionalTextTest::costRoundTrip_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("cost");
    QTest::addColumn<QString>("text");
    QTest::newRow("en_US 19.99") << "en_US" << qint64(199900) << "$ 19.99";
    QTest::newRow("en_US 20") << "en_US" << qint64(200000) << "$ 20";
    QTest::newRow("en_US 0") << "en_US" << qint64(0) << "$ 0";
    QTest::newRow("en_US -0.5") << "en_US" << qint64(-5000) << "$ -0.5";
    QTest::newRow("en_US ungrouped") << "en_US" << qint64(12345678901234) << "$ 1234567890.1234";
    QTest::newRow("de_DE 19.99") << "de_DE" << qint64(199900) << QString::fromUtf8("€ 19,99");
    QTest::newRow("de_DE -1234.0001")
        << "de_DE" << qint64(-12340001) << QString::fromUtf8("€ -1234,0001");
    QTest::newRow("fr_FR 12.5") << "fr_FR" << qint64(125000) << QString::fromUtf8("€ 12,5");
}

void RegionalTextTest::costRoundTrip() {
    QFETCH(QString, locale);
    QFETCH(qint64, cost);
    QFETCH(QString, text);
    const QLocale regional(locale);
    // The symbol is passed separately from the locale; here it is the locale's own.
    const QString shown =
        costText(cost, regional.currencySymbol(QLocale::CurrencySymbol), regional);
    QCOMPARE(shown, text);
    // The shown text must read back to the very cost it came from. -1 marks a refusal, and no row
    // uses it as a cost.
    QCOMPARE(moneyTextValue(shown, regional).value_or(-1), cost);
}

void RegionalTextTest::moneyLimits() {
    const QLocale us("en_US");
    QCOMPARE(moneyTextValue("0.00004", us).value_or(-1), qint64(0));
    QCOMPARE(moneyTextValue("0.00006", us).value_or(-1), qint64(1));
    QCOMPARE(moneyTextValue("900000000000000", us).value_or(-1), qint64(9000000000000000000));
    QVERIFY(!moneyTextValue("1e15", us));
    QVERIFY(!moneyTextValue("-1e15", us));
}

// Rows of locale, text and the date and time it must read as; an invalid QDateTime marks a
// refusal. The two-digit year 24 lands in this century and 99 in the last, the time may follow in
// 24-hour or a.m./p.m. form, and an ISO date also reads in en_US.
void RegionalTextTest::dateText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("value");
    const QDateTime none;
    QTest::newRow("en_US four-digit year") << "en_US"
                                           << "3/15/2024" << QDateTime(QDate(2024, 3, 15), QTime());
    QTest::newRow("en_US two-digit year, this century")
        << "en_US"
        << "3/15/24" << QDateTime(QDate(2024, 3, 15), QTime());
    QTest::newRow("en_US two-digit year, last century")
        << "en_US"
        << "12/31/99" << QDateTime(QDate(1999, 12, 31), QTime());
    QTest::newRow("en_US with time")
        << "en_US"
        << "3/15/2024 13:05" << QDateTime(QDate(2024, 3, 15), QTime(13, 5));
    QTest::newRow("en_US with a.m./p.m. time")
        << "en_US"
        << "3/15/2024 1:05 PM" << QDateTime(QDate(2024, 3, 15), QTime(13, 5));
    QTest::newRow("en_US ISO") << "en_US"
                               << "2024-03-15" << QDateTime(QDate(2024, 3, 15), QTime());
    QTest::newRow("en_US month 13") << "en_US"
                                    << "13/1/2020" << none;
    QTest::newRow("en_US day first") << "en_US"
                                     << "15.03.2024" << none;
    QTest::newRow("en_US words") << "en_US"
                                 << "soon" << none;
    QTest::newRow("en_US empty") << "en_US"
                                 << "" << none;
    QTest::newRow("de_DE short") << "de_DE"
                                 << "15.03.24" << QDateTime(QDate(2024, 3, 15), QTime());
    QTest::newRow("de_DE with seconds")
        << "de_DE"
        << " 15.03.2024 13:05:09 " << QDateTime(QDate(2024, 3, 15), QTime(13, 5, 9));
    QTest::newRow("de_DE month first") << "de_DE"
                                       << "3/15/2024" << none;
}

void RegionalTextTest::dateText() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QDateTime, value);
    const std::optional<double> read = dateTextValue(text, QLocale(locale));
    // An invalid expected value means the text must be refused.
    if (!value.isValid()) {
        QVERIFY(!read);
        return;
    }
    QVERIFY(read);
    // The comparison uses day values, the form dateTextValue returns.
    QCOMPARE(*read, dateValueFromDateTime(value));
}

// A whole day shows only the date, and any fraction adds the time with seconds, so 45366.5 shows
// noon. Below zero the fraction still runs forward from the day's start: -1.25 shows as 12/29/1899
// 6:00:00. de_DE pads day and month to two digits; en_US does not.
void RegionalTextTest::dateRoundTrip_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("en_US day") << "en_US" << 36161.0 << "1/1/1999";
    QTest::newRow("en_US noon") << "en_US" << 45366.5 << "3/15/2024 12:00:00";
    QTest::newRow("en_US before 1900") << "en_US" << -1.25 << "12/29/1899 6:00:00";
    QTest::newRow("de_DE day") << "de_DE" << 36161.0 << "01.01.1999";
    QTest::newRow("de_DE evening") << "de_DE" << 45366.75 << "15.03.2024 18:00:00";
    QTest::newRow("fr_FR day") << "fr_FR" << 45366.0 << "15/03/2024";
}

void RegionalTextTest::dateRoundTrip() {
    QFETCH(QString, locale);
    QFETCH(double, date);
    QFETCH(QString, text);
    // The global qualifier reaches the free dateText function, which the slot of the same name
    // hides inside this class; yearText below needs it for the same reason.
    QCOMPARE(::dateText(date, QLocale(locale)), text);
    QCOMPARE(dateTextValue(text, QLocale(locale)).value_or(0), date);
}

// Rows of text and the year it must read as. " 999", a blank and three digits, reads as 999, while
// "199" and "19999" are refused, as are signs, separators, exponents and 0000.
void RegionalTextTest::yearText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year"); // 0: refused
    QTest::newRow("1999") << "1999" << 1999;
    QTest::newRow("0001") << "0001" << 1;
    QTest::newRow("blank and three digits") << " 999" << 999;
    for (const char* text :
         {"19.5", "-199", "1e03", "0000", "199", "19999", "", "abcd", "1,99", "199-"})
        QTest::newRow(text) << QString::fromLatin1(text) << 0;
}

void RegionalTextTest::yearText() {
    QFETCH(QString, text);
    QFETCH(int, year);
    // The year rules are the same in both locales, so every row is checked in each.
    for (const char* locale : {"en_US", "de_DE"}) {
        const std::optional<double> read =
            yearTextValue(text, QLocale(QString::fromLatin1(locale)));
        if (year == 0) {
            QVERIFY2(!read, locale);
            continue;
        }
        QVERIFY2(read, locale);
        // A year is stored as the day value of its first of January and shown padded to four
        // digits, and that shown text must read back to the same value.
        QCOMPARE(dateTimeFromDateValue(*read).date(), QDate(year, 1, 1));
        QCOMPARE(::yearText(*read), QString::number(year).rightJustified(4, u'0'));
        QCOMPARE(yearTextValue(::yearText(*read), QLocale(QString::fromLatin1(locale))), read);
    }
}

REELBOX_TEST_MAIN(RegionalTextTest)
#include "tst_editors_regionaltext.moc"
