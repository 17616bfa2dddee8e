/*
 * Exercises the import conversion layer with Qt Test: matching source headers to disc columns,
 * turning text and typed cells into stored values, parsing numbers and dates in a chosen regional
 * form, detecting those forms from sample records, splitting multi-genre cells and building a
 * preview row. Data-driven checks pair a `_data` slot that adds rows with a slot of the same name
 * that reads them through QFETCH. Most conversions go through convertValue with a
 * ConversionContext from contextFor, which every case builds afresh, so one case cannot change
 * another's context.
 */
#include "ColumnAliases.h"
#include "ColumnMatching.h"
#include "DateValue.h"
#include "FormatDetection.h"
#include "ImportPreview.h"

#include <QHash>
#include <QTest>

namespace {
// Builds the shared setup for one case: regional formats derived from the named locale, and two
// lookup lists keyed by disc column, each mapping a stored id to its shown name. Lookups in these
// tests resolve only against these entries, so a name outside them yields NotFound.
ConversionContext contextFor(const QString& localeName) {
    ConversionContext context;
    context.locale = QLocale(localeName);
    context.formats = regionalFormats(context.locale);
    // The accented Comédie lets the genre rows check that lookup ignores case and accents, since
    // "COMEDIE" resolves to it.
    context.lookups.insert("lngGenre", {{1, "Action"}, {2, "Comédie"}, {3, "Science Fiction"}});
    // Region ids are 10 and 12, not 0 and 2, so the "region number" row, where "2" yields the
    // Region 2 entry, shows that the number is matched against the name rather than the id.
    context.lookups.insert("lngRegion", {{10, "Region 0 (All)"}, {12, "Region 2 (Europe, Japan)"}});
    return context;
}
} // namespace

// Each slot whose name ends in _data feeds the slot with the same name minus the suffix.
class TestValueConversion : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a source header and the disc column matchDiscColumn should pick, or empty
    // when none fits. Rows cover own names, captions, surrounding blanks and underscores, accents,
    // German names, a bracketed unit and the kRatingOrReview result for a bare "Rating".
    void columnNames_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("column");
        QTest::newRow("own name") << "curCost"
                                  << "curCost";
        QTest::newRow("caption") << "User Review"
                                 << "bytUserReview";
        QTest::newRow("case and blanks") << "  date_PURCHASED "
                                         << "datDatePurchased";
        // Accents are ignored when matching, as Gènre shows below, yet a header with no known name
        // still maps to nothing.
        QTest::newRow("accents") << "Résumé Title"
                                 << "";
        QTest::newRow("accented caption") << "Gènre"
                                          << "lngGenre";
        QTest::newRow("plot") << "Plot"
                              << "memSummary";
        QTest::newRow("runtime") << "Run-time"
                                 << "intRunningTime";
        QTest::newRow("purchase price") << "Purchase Price"
                                        << "curCost";
        QTest::newRow("rating alone, decided by the values") << "Rating" << kRatingOrReview;
        QTest::newRow("certificate is the age rating") << "Certificate"
                                                       << "lngRating";
        QTest::newRow("German") << "Kaufdatum"
                                << "datDatePurchased";
        QTest::newRow("German, accented, other case") << "RÜCKSEITE"
                                                      << "binBackImage";
        QTest::newRow("unit in brackets") << "Price (€)"
                                          << "curCost";
        QTest::newRow("cover") << "Cover"
                               << "binFrontImage";
        QTest::newRow("back cover") << "Back Cover"
                                    << "binBackImage";
        QTest::newRow("pan & scan") << "Pan & Scan"
                                    << "blnPanScan";
        QTest::newRow("unknown") << "Barcode"
                                 << "";
    }

    // Checks only the single-header matcher; matchDiscColumns over a whole header list is checked
    // in everyNameStandsForOneField.
    void columnNames() {
        QFETCH(QString, source);
        QFETCH(QString, column);
        QCOMPARE(matchDiscColumn(source), column);
    }

    // Guards the name tables against ambiguity: every English name and column name, reduced by
    // matchKey, must point to a single column.
    void everyNameStandsForOneField() {
        QHash<QString, QString> keys;
        for (const DiscField& field : discFields()) {
            const QStringList names = QStringList(field.names) << field.column;
            for (const QString& name : names) {
                const QString key = matchKey(name);
                // keys.value defaults to the current column, so a first sighting passes and only a
                // key already owned by a different column fails, printing the offending name.
                QVERIFY2(keys.value(key, field.column) == field.column, qPrintable(name));
                keys.insert(key, field.column);
            }
        }
        // Other languages' names stand for one field too, and not for an English name's other one.
        QHash<QString, QString> aliasKeys;
        for (const ColumnAliases& aliases : columnAliases())
            for (const QString& name : aliases.names) {
                const QString key = matchKey(name);
                // An alias key must collide neither with another alias column nor with a key the
                // English names gave to a different column.
                QVERIFY2(aliasKeys.value(key, aliases.column) == aliases.column, qPrintable(name));
                QVERIFY2(keys.value(key, aliases.column) == aliases.column, qPrintable(name));
                // An alias may target only an existing disc field or the rating-or-review
                // placeholder.
                QVERIFY2(aliases.column == kRatingOrReview || discField(aliases.column),
                         qPrintable(aliases.column));
                aliasKeys.insert(key, aliases.column);
            }
        // The result keeps one entry per source header in order, empty where unmapped; in this set
        // "Name" receives no column.
        QCOMPARE(matchDiscColumns({"Title", "Name", "Year", "Notes"}),
                 (QStringList{"strTitle", "", "datMovieYear", "memSummary"}));
    }

    // Each row names a locale, a target column, the raw text, the expected status and either the
    // stored text or a fragment that must appear in the refusal reason.
    void textValues_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected"); // the stored text, or a part of the reason
        const int ok = int(ConvertedValue::Status::Converted);
        const int refused = int(ConvertedValue::Status::Refused);
        const int notFound = int(ConvertedValue::Status::NotFound);
        // 150 x's: the title check lets 149 characters through and refuses 150.
        const QString longTitle(150, u'x');
        QTest::newRow("title") << "en_US"
                               << "strTitle"
                               << " Alien " << ok << "Alien";
        QTest::newRow("title of 149")
            << "en_US"
            << "strTitle" << longTitle.left(149) << ok << longTitle.left(149);
        QTest::newRow("title of 150") << "en_US"
                                      << "strTitle" << longTitle << refused << "longer than 149";
        QTest::newRow("no title") << "en_US"
                                  << "strTitle"
                                  << " " << refused << "needs a title";
        // In de_DE the point groups and the comma is the decimal; the stored text uses the
        // locale's currency symbol and drops the grouping.
        QTest::newRow("money regional") << "de_DE"
                                        << "curCost"
                                        << "1.234,56 €" << ok << "€ 1234,56";
        // A foreign dollar sign is dropped and the point read as the decimal, so 19.99 is shown in
        // the German euro form.
        QTest::newRow("money plain") << "de_DE"
                                     << "curCost"
                                     << "$19.99" << ok << "€ 19,99";
        QTest::newRow("money en") << "en_US"
                                  << "curCost"
                                  << "$1,234.5" << ok << "$ 1234.5";
        QTest::newRow("money bad") << "en_US"
                                   << "curCost"
                                   << "cheap" << refused << "'cheap' is not";
        // An empty cost is accepted as zero rather than refused.
        QTest::newRow("money empty") << "en_US"
                                     << "curCost"
                                     << "" << ok << "$ 0";
        QTest::newRow("ratio") << "en_US"
                               << "dblRatio"
                               << "2.35:1" << ok << "2.35";
        // 16:9 is divided out: 16 / 9 shown to 15 significant digits with the German decimal
        // comma.
        QTest::newRow("ratio 16:9") << "de_DE"
                                    << "dblRatio"
                                    << "16:9" << ok << "1,77777777777778";
        QTest::newRow("ratio regional") << "de_DE"
                                        << "dblRatio"
                                        << "1,85" << ok << "1,85";
        QTest::newRow("date iso") << "en_US"
                                  << "datDatePurchased"
                                  << "2004-05-31" << ok << "5/31/2004";
        QTest::newRow("date iso time") << "en_US"
                                       << "datDatePurchased"
                                       << "2004-05-31T20:15:00" << ok << "5/31/2004 20:15:00";
        QTest::newRow("date regional") << "de_DE"
                                       << "datDatePurchased"
                                       << "31.05.04" << ok << "31.05.2004";
        // A bare year for a full date becomes 1 January of that year, while for datMovieYear a
        // full date is cut back to its year.
        QTest::newRow("date year") << "en_US"
                                   << "datDatePurchased"
                                   << "1999" << ok << "1/1/1999";
        QTest::newRow("date bad") << "en_US"
                                  << "datDatePurchased"
                                  << "31/31/2004" << refused << "not a date";
        QTest::newRow("movie year") << "en_US"
                                    << "datMovieYear"
                                    << "1979" << ok << "1979";
        QTest::newRow("movie year as date") << "en_US"
                                            << "datMovieYear"
                                            << "1979-06-22" << ok << "1979";
        // Running time accepts plain minutes, minutes with a unit, h:mm or h:mm:ss; 117 minutes is
        // shown as 1:57:00.
        QTest::newRow("minutes") << "en_US"
                                 << "intRunningTime"
                                 << "117" << ok << "1:57:00";
        QTest::newRow("minutes with unit") << "en_US"
                                           << "intRunningTime"
                                           << "117 min" << ok << "1:57:00";
        QTest::newRow("h:mm") << "en_US"
                              << "intRunningTime"
                              << "2:05" << ok << "2:05:00";
        QTest::newRow("h:mm:ss") << "en_US"
                                 << "intRunningTime"
                                 << "1:57:30" << ok << "1:57:30";
        // 9:06:07 is 32767 seconds, the largest accepted; one second more, or 600 minutes (36000
        // seconds), is refused.
        QTest::newRow("longest") << "en_US"
                                 << "intRunningTime"
                                 << "9:06:07" << ok << "9:06:07";
        QTest::newRow("too long") << "en_US"
                                  << "intRunningTime"
                                  << "9:06:08" << refused << "longer than the longest";
        QTest::newRow("too many minutes") << "en_US"
                                          << "intRunningTime"
                                          << "600" << refused << "longer than the longest";
        // 75 cannot be a minutes field, so the text is refused as not a running time.
        QTest::newRow("time bad") << "en_US"
                                  << "intRunningTime"
                                  << "1:75" << refused << "not a running time";
        // Every listed spelling of yes, including "-1", stores Yes; the next loop shows that an
        // empty cell counts as No.
        for (const char* yes : {"yes", "TRUE", "1", "x", "Y", "-1"})
            QTest::addRow("flag %s", yes) << "en_US"
                                          << "blnDTS" << yes << ok << "Yes";
        for (const char* no : {"No", "false", "0", ""})
            QTest::addRow("flag '%s'", no) << "en_US"
                                           << "blnDTS" << no << ok << "No";
        QTest::newRow("flag bad") << "en_US"
                                  << "blnDTS"
                                  << "maybe" << refused << "not yes or no";
        // blnNTSCPAL stores NTSC or PAL as its shown text, whatever the case of the input.
        QTest::newRow("ntsc") << "en_US"
                              << "blnNTSCPAL"
                              << "ntsc" << ok << "NTSC";
        QTest::newRow("pal") << "en_US"
                             << "blnNTSCPAL"
                             << "PAL" << ok << "PAL";
        // Disc format accepts a common label such as DVD-9 for Dual Layer; a format outside the
        // set, like Blu-ray, is refused.
        QTest::newRow("dual layer") << "en_US"
                                    << "bytDiscFormat"
                                    << "DVD-9" << ok << "Dual Layer";
        QTest::newRow("flipper") << "en_US"
                                 << "bytDiscFormat"
                                 << "flipper" << ok << "Flipper";
        QTest::newRow("format bad") << "en_US"
                                    << "bytDiscFormat"
                                    << "Blu-ray" << refused << "not a disc format";
        QTest::newRow("review") << "en_US"
                                << "bytUserReview"
                                << "4" << ok << "4";
        QTest::newRow("review of 5") << "en_US"
                                     << "bytUserReview"
                                     << "4/5" << ok << "4";
        // Scores out of 10 are halved: 7/10 gives 3.5, stored as 4, and 10/10 gives 5.
        QTest::newRow("review of 10") << "en_US"
                                      << "bytUserReview"
                                      << "7/10" << ok << "4";
        QTest::newRow("review 10 of 10") << "en_US"
                                         << "bytUserReview"
                                         << "10/10" << ok << "5";
        // Star strings count the filled stars: three of five gives 3.
        QTest::newRow("stars") << "en_US"
                               << "bytUserReview"
                               << "★★★☆☆" << ok << "3";
        QTest::newRow("review too high") << "en_US"
                                         << "bytUserReview"
                                         << "6" << refused << "0 to 5";
        // A plain 6 and a score out of 100 are both refused with the 0 to 5 range in the reason.
        QTest::newRow("review of 100") << "en_US"
                                       << "bytUserReview"
                                       << "80/100" << refused << "0 to 5";
        QTest::newRow("genre") << "en_US"
                               << "lngGenre"
                               << "COMEDIE" << ok << "Comédie";
        // Hyphen and blank are treated alike, so science-fiction finds Science Fiction.
        QTest::newRow("genre spaced") << "en_US"
                                      << "lngGenre"
                                      << "science-fiction" << ok << "Science Fiction";
        QTest::newRow("region number") << "en_US"
                                       << "lngRegion"
                                       << "2" << ok << "Region 2 (Europe, Japan)";
        QTest::newRow("region short") << "en_US"
                                      << "lngRegion"
                                      << "Region 0" << ok << "Region 0 (All)";
        // A name missing from the list gives NotFound, a status apart from Refused, while an empty
        // lookup cell is accepted as empty.
        QTest::newRow("genre not found") << "en_US"
                                         << "lngGenre"
                                         << "Western" << notFound << "'Western' is not in the list";
        QTest::newRow("genre empty") << "en_US"
                                     << "lngGenre"
                                     << "" << ok << "";
    }

    // Runs each row twice: once with the context as built, then after prepareForRows, which must
    // give the same status, value and reason but leave text empty for converted values.
    void textValues() {
        QFETCH(QString, locale);
        QFETCH(QString, column);
        QFETCH(QString, input);
        QFETCH(int, status);
        QFETCH(QString, expected);
        // The column of every row must name an existing disc field, since the result of discField
        // is dereferenced directly.
        const ConvertedValue value =
            convertValue(*discField(column), input, ImportValueType::Text, contextFor(locale));
        QCOMPARE(int(value.status), status);
        // On success the stored text is compared exactly; on failure only the expected fragment
        // must appear, and the full reason is printed when it does not.
        if (value.ok())
            QCOMPARE(value.text, expected);
        else
            QVERIFY2(value.reason.contains(expected), qPrintable(value.reason));

        // Converting many rows for the writer stores the same, without shown texts.
        ConversionContext forRows = contextFor(locale);
        prepareForRows(forRows);
        const ConvertedValue row =
            convertValue(*discField(column), input, ImportValueType::Text, forRows);
        QCOMPARE(row.status, value.status);
        QCOMPARE(row.value, value.value);
        QCOMPARE(row.reason, value.reason);
        if (row.ok())
            QVERIFY(row.text.isEmpty());
    }

    // Typed values of an Access table are taken as they are.
    void typedValues() {
        // Typed cells skip text parsing; these checks pin the stored representation for each type.
        const ConversionContext context = contextFor("en_US");
        auto convert = [&](const char* column, const QVariant& value, ImportValueType type) {
            return convertValue(*discField(column), value, type, context);
        };
        QCOMPARE(convert("curCost", qint64(35000), ImportValueType::Currency).value,
                 QVariant(qint64(35000)));
        // A cost given as a double is stored as a 64-bit integer scaled by ten thousand, so 1.234
        // becomes 12340, while a Currency input of 35000 is kept as it is.
        QCOMPARE(convert("curCost", 1.234, ImportValueType::Double).value, QVariant(qint64(12340)));
        // A date passes through as its numeric value, a negative fraction included.
        QCOMPARE(convert("datDatePurchased", -1.25, ImportValueType::Date).value, QVariant(-1.25));
        // Integer minutes become 32-bit seconds: 117 times 60 is 7020.
        QCOMPARE(convert("intRunningTime", qint64(117), ImportValueType::Integer).value,
                 QVariant(qint32(7020)));
        QCOMPARE(convert("blnDTS", true, ImportValueType::Boolean).value, QVariant(true));
        // A null variant for a text column becomes an empty string.
        QCOMPARE(convert("strStudio", QVariant(), ImportValueType::Text).value,
                 QVariant(QString()));

        // sourceLookupNames maps the source table's own ids to names; conversion goes from source
        // id to name to target id, so 7 (Action) becomes 1.
        ConversionContext old = context;
        old.sourceLookupNames.insert("lngGenre", {{7, "Action"}, {8, "Horror"}});
        const ConvertedValue genre =
            convertValue(*discField("lngGenre"), qint64(7), ImportValueType::Integer, old);
        QCOMPARE(genre.value, QVariant(qint32(1)));
        // Id 8 names Horror, which the target genre list lacks, giving NotFound; id 9 has no
        // source name at all and is Refused.
        QCOMPARE(
            convertValue(*discField("lngGenre"), qint64(8), ImportValueType::Integer, old).status,
            ConvertedValue::Status::NotFound);
        QCOMPARE(
            convertValue(*discField("lngGenre"), qint64(9), ImportValueType::Integer, old).status,
            ConvertedValue::Status::Refused);
    }

    // Numbers and dates in each form a file may use, read in the form chosen for it.
    void formattedValues_data() {
        // Two characters: the decimal separator, then d, m or y for day-, month- or year-first
        // dates.
        QTest::addColumn<QString>("form"); // decimal separator, then d (day first), m or y
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected"); // the number, yyyy-MM-dd HH:mm, or empty: none
        // A trailing minus makes the amount negative, and a currency sign or code before or after
        // the number is ignored.
        QTest::newRow("grouped point") << ".d" << "$1,234.50-" << "-1234.5";
        QTest::newRow("grouped comma") << ",d" << "1.234,56 €" << "1234.56";
        QTest::newRow("code before") << ",d" << "EUR 9,99" << "9.99";
        QTest::newRow("blank grouping") << ",d" << "1 234 567,5" << "1234567.5";
        QTest::newRow("apostrophe grouping") << ".d" << "CHF 1'234.50" << "1234.5";
        QTest::newRow("two groupings") << ",d" << "12.345.678" << "12345678";
        // The same "1.234" reads as 1234 where the comma is the decimal and as 1.234 where the
        // point is, so the chosen form decides.
        QTest::newRow("point read as grouping") << ",d" << "1.234" << "1234";
        QTest::newRow("same text, decimal point") << ".d" << "1.234" << "1.234";
        // A short group after a grouping separator, uneven groups, and a comma in a point-decimal
        // file all give no number.
        QTest::newRow("short group") << ",d" << "1.5" << "";
        QTest::newRow("uneven groups") << ".d" << "1,23,456" << "";
        QTest::newRow("comma in a decimal point file") << ".d" << "9,99" << "";
        // The date order only settles ambiguous dates; ISO and year-first dates are read
        // year-first even when the file's order differs.
        QTest::newRow("day first") << ".d" << "03/01/2019" << "2019-01-03 00:00";
        QTest::newRow("month first") << ".m" << "03/01/2019" << "2019-03-01 00:00";
        QTest::newRow("iso in a month-first file") << ".m" << "2019-03-01" << "2019-03-01 00:00";
        QTest::newRow("year first with slashes") << ".d" << "2019/3/1" << "2019-03-01 00:00";
        QTest::newRow("dots and time") << ",d" << "15.03.2019 20:15" << "2019-03-15 20:15";
        QTest::newRow("afternoon") << ".m" << "3/15/2019 1:05 PM" << "2019-03-15 13:05";
        // Two-digit years are split by century: 29 reads as 2029 and 45 as 1945.
        QTest::newRow("two-digit year") << ".m" << "1/2/29" << "2029-01-02 00:00";
        QTest::newRow("two-digit year, last century") << ".m" << "1/2/45" << "1945-01-02 00:00";
        QTest::newRow("two-digit year first") << ".y" << "19-12-31" << "2019-12-31 00:00";
        // Impossible dates (31 February, month 13) and a three-digit year give neither a date nor
        // a number.
        QTest::newRow("no such day") << ",d" << "31.02.2019" << "";
        QTest::newRow("month beyond 12") << ".m" << "13/01/2019" << "";
        QTest::newRow("three-digit year") << ".d" << "1/2/199" << "";
    }

    void formattedValues() {
        QFETCH(QString, form);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // Only decimalPoint and dateOrder are set; the other fields keep their defaults.
        ValueFormats formats;
        formats.decimalPoint = form.at(0);
        formats.dateOrder = form.at(1) == u'd'   ? DateOrder::DayMonthYear
                            : form.at(1) == u'm' ? DateOrder::MonthDayYear
                                                 : DateOrder::YearMonthDay;
        QString found;
        // A date is tried before a number, so text readable as both is reported as a date; 'g'
        // with 15 digits prints whole numbers without a fraction.
        if (const auto date = formattedDate(input, formats))
            found = dateTimeFromDateValue(*date).toString("yyyy-MM-dd HH:mm");
        else if (const auto number = formattedNumber(input, formats))
            found = QString::number(*number, 'g', 15);
        QCOMPARE(found, expected);
    }

    // The forms are found from the values of the columns mapped to dates and
    // numbers; values that do not tell leave the regional forms.
    void formatsFoundInTheValues_data() {
        // Sample date and price cells, one per record; the two lists may differ in length.
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("prices");
        // The date order letter, the date separator, the decimal character and the currency text
        // joined together, with '?' for an order or decimal left undecided.
        QTest::addColumn<QString>("found"); // order, separator, decimal, currency; '?' not found
        QTest::newRow("German") << QStringList{"03.01.2019", "13.01.2019"}
                                << QStringList{"9,99 €", "1.234,50 €"} << "d.,€";
        QTest::newRow("American") << QStringList{"3/1/2019", "12/31/2019"}
                                  << QStringList{"$1,234.50", "$9.99"} << "m/.$";
        // Year-first dates give order y and separator -, and a currency code is reported as text
        // just like a symbol.
        QTest::newRow("ISO, code") << QStringList{"2019-03-01", ""}
                                   << QStringList{"EUR 12,5", "EUR 3"} << "y-,EUR";
        // Day and month both at most 12, and a comma followed by three digits, leave order and
        // decimal undecided; the separator is still found and the currency stays empty.
        QTest::newRow("nothing tells") << QStringList{"03/01/2019", "04/02/2019"}
                                       << QStringList{"1,234", "12"} << "?/?";
        // When values disagree the majority decides: two day-first dates against one month-first,
        // two comma decimals against one point.
        QTest::newRow("majority") << QStringList{"13/01/2019", "14/01/2019", "01/13/2019"}
                                  << QStringList{"1,5", "2,5", "1.5"} << "d/,";
    }

    void formatsFoundInTheValues() {
        QFETCH(QStringList, dates);
        QFETCH(QStringList, prices);
        QFETCH(QString, found);
        FormatDetection detection;
        // QStringList::value returns an empty string past the end, so the shorter list pads with
        // empty cells; the fourth cell repeats the date, so counting the unmapped column would
        // change the result.
        for (int i = 0; i < qMax(dates.size(), prices.size()); ++i)
            detection.addRecord({"Title", dates.value(i), prices.value(i), dates.value(i)});
        // The last column, not mapped, does not count.
        const auto fields = mappedFields({"strTitle", "datDatePurchased", "curCost", ""});
        // Detection inspects only the columns mappedFields marks as mapped.
        const FoundFormats formats = detection.found(fields, QLocale("en_US"));
        const QString order = !formats.datesFound ? "?"
                              : formats.formats.dateOrder == DateOrder::DayMonthYear ? "d"
                              : formats.formats.dateOrder == DateOrder::MonthDayYear ? "m"
                                                                                     : "y";
        const QString decimal = formats.numbersFound ? QString(formats.formats.decimalPoint) : "?";
        QCOMPARE(order + formats.formats.dateSeparator + decimal + formats.currency, found);
    }

    // A cell naming several genres gives one: the first the list has, under
    // its name or a usual other name; the rest go to the note.
    void genres_data() {
        // Each row gives a genre cell, the expected status, the stored name or the unmatched name,
        // and the expected note.
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("genre"); // stored, or the name not in the list
        QTest::addColumn<QString>("note");
        const int ok = int(ConvertedValue::Status::Converted);
        const int notFound = int(ConvertedValue::Status::NotFound);
        QTest::newRow("one") << "Action" << ok << "Action" << "";
        QTest::newRow("alias") << "Sci-Fi" << ok << "Science Fiction" << "";
        // The German word is not among the other names known here, so it stays NotFound.
        QTest::newRow("German alias") << "Zeichentrick" << notFound << "Zeichentrick" << "";
        QTest::newRow("comma") << "Action, Sci-Fi" << ok << "Action"
                               << "Action used; Sci-Fi left out (a DVD has one genre).";
        // Parts split on commas, slashes, pipes and semicolons; the first part known by name or
        // alias wins even after unknown parts, and the note names it and lists the rest in their
        // order.
        QTest::newRow("first known wins") << "Western / SF | Action" << ok << "Science Fiction"
                                          << "SF used; Western, Action left out (a DVD has one "
                                             "genre).";
        // With no part known the first part is reported as not found, and the note is still
        // written.
        QTest::newRow("none known") << "Drama; Romance" << notFound << "Drama"
                                    << "Drama used; Romance left out (a DVD has one genre).";
        // Blank parts are dropped before choosing, so a single remaining genre leaves the note
        // empty.
        QTest::newRow("empty parts") << " ; Action ;" << ok << "Action" << "";
    }

    void genres() {
        QFETCH(QString, cell);
        QFETCH(int, status);
        QFETCH(QString, genre);
        QFETCH(QString, note);
        // Status, shown text and note are all compared, including an empty note for a single
        // genre.
        const ConvertedValue value =
            convertValue(*discField("lngGenre"), cell, ImportValueType::Text, contextFor("en_US"));
        QCOMPARE(int(value.status), status);
        QCOMPARE(value.text, genre);
        QCOMPARE(value.note, note);
    }

    // Builds preview cells from one row under the mapping the headers give; the unmapped Barcode
    // column yields no cell, so five inputs give four cells.
    void previewOfARow() {
        const QStringList columns = {"Title", "Barcode", "Price", "Year", "Genre"};
        const QStringList mapping = matchDiscColumns(columns);
        const QVector<PreviewCell> cells = previewRow(
            {"Alien", "123", "$9.50", "nineteen", "Horror"}, {}, mapping, contextFor("en_US"));
        QStringList texts;
        for (const PreviewCell& cell : cells)
            texts << cell.column + "=" + cell.text();
        // A converted cell shows its text; a refused or not-found one shows its reason, which
        // names the list by its caption, Genres.
        QCOMPARE(texts, (QStringList{"strTitle=Alien", "curCost=$ 9.5",
                                     "datMovieYear='nineteen' is not a date or a year.",
                                     "lngGenre='Horror' is not in the list Genres."}));
    }
};

// Runs the tests with a core application and no GUI; the moc include supplies the meta-object code
// for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestValueConversion)
#include "tst_valueconversion.moc"
