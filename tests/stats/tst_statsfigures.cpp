// The statistics' figures from small collections, each compared with what
// the test works out itself from the DVDs it wrote.
#include "Connection.h"
#include "DateValue.h"
#include "Schema.h"
#include "StatsReader.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {
// One DVD as written to the file. A brace list fills the fields in order: genre, region, rating,
// case type, location, review, year, bought year, cost, seconds, boughtAt, wanted.
struct Disc {
    // Lookup ids. An id not in kNames, such as 0 or 9, is counted in the None bar.
    int genre = 0, region = 0, rating = 0, caseType = 0, location = 0;
    int review = 0;
    int year = 0;       // movie year, 0: not set
    int boughtYear = 0; // 0: not set
    qint64 cost = 0;    // ten-thousandths, 0: not set
    // Running time in seconds; a negative value adds nothing to the total.
    int seconds = 0;
    double boughtAt = 0; // the date value of purchase, when not 14 July of boughtYear at noon
    bool wanted = false; // on the wish list: its cost is not spent
};
using Discs = QVector<Disc>;

// The date value of midnight at the start of the given day.
double dateValue(int year, int month, int day) {
    return dateValueFromDateTime(QDateTime(QDate(year, month, day), QTime(0, 0)));
}

// The lookup lists every collection of the table has; id 9 names no row.
const QMap<int, QString> kNames[5] = {
    {{1, "Horror"}, {2, "Comedy"}, {3, "Drama"}},
    {{1, "Region 1"}, {2, "Region 2"}},
    {{1, "PG"}},
    {{1, "Keep Case"}, {2, "Snapper"}},
    {{1, "Shelf"}, {2, "Lent Out"}},
};
// Table names in kNames order. Names with spaces are quoted with backticks.
const char* const kTables[5] = {"Genres", "Regions", "Ratings", "`Case Types`",
                                "`Current Locations`"};

// Fills the lookup tables, then adds one Discs row per DVD titled "DVD n", then a Wishes row for
// each wanted DVD.
void writeCollection(Connection& connection, const Discs& discs) {
    for (int list = 0; list < 5; ++list)
        for (auto it = kNames[list].cbegin(); it != kNames[list].cend(); ++it)
            connection.execute(QStringLiteral("INSERT INTO %1 VALUES (%2,'%3')")
                                   .arg(QLatin1String(kTables[list]))
                                   .arg(it.key())
                                   .arg(it.value()));
    // Dates are printed with 'g' and 17 digits so that the stored double keeps every bit. The
    // purchase date is boughtAt when set, else noon on 14 July of boughtYear, else 0. Every row
    // carries a 70000-byte zero blob as its front image.
    int n = 0;
    for (const Disc& d : discs)
        connection.execute(
            QStringLiteral("INSERT INTO Discs (strTitle,lngGenre,lngRegion,lngRating,lngCaseType,"
                           "lngCurrentLocation,bytUserReview,datMovieYear,datDatePurchased,"
                           "curCost,intRunningTime,binFrontImage) VALUES "
                           "('DVD %1',%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,zeroblob(70000))")
                .arg(++n)
                .arg(d.genre)
                .arg(d.region)
                .arg(d.rating)
                .arg(d.caseType)
                .arg(d.location)
                .arg(d.review)
                .arg(d.year ? dateValue(d.year, 1, 1) : 0.0, 0, 'g', 17)
                .arg(d.boughtAt       ? d.boughtAt
                     : d.boughtYear ? dateValue(d.boughtYear, 7, 14) + 0.5
                                    : 0.0,
                     0, 'g', 17)
                .arg(d.cost)
                .arg(d.seconds));
    // The comma operator bumps n for every DVD, wanted or not, so n stays the DVD's position in
    // the list. That position is the lngID the Wishes row names.
    n = 0;
    for (const Disc& d : discs)
        if (++n, d.wanted)
            connection.execute(QStringLiteral("INSERT INTO Wishes (lngID) VALUES (%1)").arg(n));
}

// A category chart as the window should draw it, worked out by hand.
QVector<StatsBar> expectedCategories(const Discs& discs, int list) {
    // QMap keeps the names sorted, so after the stable sort, bars with equal counts stay in name
    // order.
    QMap<QString, qint64> named;
    qint64 none = 0;
    for (const Disc& d : discs) {
        const int ids[] = {d.genre, d.region, d.rating, d.caseType, d.location};
        const int id = ids[list];
        if (kNames[list].contains(id))
            ++named[kNames[list][id]];
        else
            ++none;
    }
    QVector<StatsBar> bars;
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        bars.append({StatsBar::Named, it.key(), 0, 0, it.value(), 0});
    // Every unknown id shares one None bar, appended last, so it follows any named bar with the
    // same count. For genres 1, 9, 0, 9 this gives None 3 first, then Horror 1.
    if (none)
        bars.append({StatsBar::None, QString(), 0, 0, none, 0});
    std::stable_sort(bars.begin(), bars.end(),
                     [](const StatsBar& a, const StatsBar& b) { return a.count > b.count; });
    return bars;
}

// Each field is compared on its own so that a failure shows which field differs. A failing
// QCOMPARE returns only from this helper.
void compareBars(const QVector<StatsBar>& actual, const QVector<StatsBar>& expected) {
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].kind, expected[i].kind);
        QCOMPARE(actual[i].name, expected[i].name);
        QCOMPARE(actual[i].from, expected[i].from);
        QCOMPARE(actual[i].to, expected[i].to);
        QCOMPARE(actual[i].count, expected[i].count);
        QCOMPARE(actual[i].money, expected[i].money);
    }
}
} // namespace

// Lets Discs be used as a QTest data column.
Q_DECLARE_METATYPE(Discs)

class StatsFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void figures_data();
    void figures();
};

void StatsFiguresTest::figures_data() {
    QTest::addColumn<Discs>("discs");
    // With no DVDs the averages compare against 0, and the review chart still has its six bars, 0
    // to 5, each at count 0.
    QTest::newRow("empty") << Discs{};
    // Cost 199900 is 19.99, and 7020 s is 1:57:00.
    QTest::newRow("one DVD") << Discs{{1, 1, 1, 1, 1, 4, 1979, 2004, 199900, 7020}};
    // Zeros mean not set. The -30 s running time adds nothing to the total.
    QTest::newRow("unset dates and costs")
        << Discs{{1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                 {2, 1, 0, 0, 0, 3, 1985, 0, 0, 5400},
                 {2, 1, 0, 0, 0, 5, 0, 2010, 0, 0},
                 {1, 2, 1, 2, 1, 0, 0, 0, 129900, -30}};
    // Drama, Region 2, Snapper and Lent Out have no DVDs; 9 names no row.
    QTest::newRow("empty and unknown categories")
        << Discs{{1, 1, 1, 1, 1, 2, 2001, 2001, 100000, 6000},
                 {9, 9, 9, 9, 9, 2, 2002, 2001, 50000, 6000},
                 {0, 0, 0, 0, 0, 1, 2003, 2003, 0, 6000},
                 {9, 1, 0, 1, 9, 6, 1999, 2003, 10000, 6000}};
    // Movie year 1 falls in the decade bar 0 to 9. 1895 and 1899 fall in the 1890s bar, and 1901
    // in the 1900s bar.
    QTest::newRow("pre-1900 years")
        << Discs{{2, 1, 1, 1, 1, 5, 1895, 1898, 20000, 32767},
                 {2, 1, 1, 1, 1, 5, 1899, 1899, 20000, 32767},
                 {3, 2, 1, 1, 1, 5, 1901, 1899, 20000, 32767},
                 {3, 2, 1, 1, 1, 1, 1, 0, 0, 0}};
    // 31 December 1898 at 23:00 and at midnight, 1 January 1899 at noon, 31
    // December 1899 at 18:00, 1 January 1900: a time of day never moves a
    // date into the next year, before 1900 either.
    QTest::newRow("years of purchase at their edges")
        << Discs{{1, 1, 1, 1, 1, 1, 1898, 1898, 100, 0, -364 - 23.0 / 24},
                 {1, 1, 1, 1, 1, 1, 1898, 1898, 100, 0, -364},
                 {1, 1, 1, 1, 1, 1, 1899, 1899, 100, 0, -363.5},
                 {1, 1, 1, 1, 1, 1, 1899, 1899, 100, 0, 1.75},
                 {1, 1, 1, 1, 1, 1, 1900, 1900, 100, 0, 2}};
    // Negative costs still count as costed: costSum is -50000 + 150000 - 10000 = 90000 over three
    // costed DVDs.
    QTest::newRow("negative costs")
        << Discs{{1, 1, 1, 1, 1, 3, 1990, 2020, -50000, 0},
                 {1, 1, 1, 1, 1, 3, 1991, 2020, 150000, 0},
                 {2, 1, 1, 1, 1, 3, 1992, 2022, -10000, 0},
                 {2, 1, 1, 1, 1, 3, 1993, 2022, 0, 0}};
    // Wanted DVDs still count as DVDs and purchases, but their cost is left out. That gives
    // costSum 120000, costed 1, and 120000 for 2020's purchase bar.
    QTest::newRow("wanted DVDs' costs left out")
        << Discs{{1, 1, 1, 1, 1, 3, 1990, 2020, 120000, 0},
                 {1, 1, 1, 1, 1, 4, 1991, 2020, 250000, 0, 0, true},
                 {2, 1, 1, 1, 1, 0, 1992, 0, 90000, 0, 0, true}};
}

void StatsFiguresTest::figures() {
    QFETCH(Discs, discs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reelbox.mdb"));
    createCollectionFile(path);
    Connection connection;
    connection.open(path);
    writeCollection(connection, discs);
    const StatsFigures figures = readStatsFigures(connection);

    // The expected figures are built from the Disc list alone, never read back from the file.
    StatsTotals want;
    QMap<int, StatsBar> decades, purchases;
    QVector<StatsBar> reviews;
    // Review bars exist for 0 to 5 stars even with no DVDs. A review outside 0 to 5 lands in no
    // bar.
    for (int stars = 0; stars <= 5; ++stars)
        reviews.append({StatsBar::Number, QString(), stars, stars, 0, 0});
    QVector<int> years;
    for (const Disc& d : discs) {
        ++want.discs;
        want.runningSeconds += std::max(d.seconds, 0);
        const qint64 spent = d.wanted ? 0 : d.cost;
        want.costSum += spent;
        // A DVD counts as costed when its spent amount is nonzero, so negative costs count and
        // wanted DVDs do not.
        want.costed += spent != 0;
        // Only 1 to 5 stars enter the average; 0 means not reviewed.
        if (d.review >= 1 && d.review <= 5) {
            want.reviewSum += d.review;
            ++want.reviewed;
        }
        if (d.review >= 0 && d.review <= 5)
            ++reviews[d.review].count;
        if (d.year) {
            years.append(d.year);
            // Integer division gives the decade: 1979 / 10 * 10 = 1970, a bar from 1970 to 1979.
            const int decade = d.year / 10 * 10;
            decades[decade].kind = StatsBar::Number;
            decades[decade].from = decade;
            decades[decade].to = decade + 9;
            ++decades[decade].count;
        }
        if (d.boughtYear) {
            // A given purchase date must fall in the DVD's bought year. This checks the edge dates
            // of the data rows themselves against yearOfDateValue.
            if (d.boughtAt)
                QCOMPARE(yearOfDateValue(d.boughtAt), d.boughtYear);
            ++want.bought;
            StatsBar& bar = purchases[d.boughtYear];
            bar.kind = StatsBar::Number;
            bar.from = bar.to = d.boughtYear;
            ++bar.count;
            bar.money += d.wanted ? 0 : d.cost;
        }
    }
    if (!years.isEmpty()) {
        want.oldestYear = *std::min_element(years.begin(), years.end());
        want.newestYear = *std::max_element(years.begin(), years.end());
    }
    if (!purchases.isEmpty()) {
        want.firstPurchase = purchases.firstKey();
        want.lastPurchase = purchases.lastKey();
    }

    const StatsTotals& got = figures.totals;
    QCOMPARE(got.discs, want.discs);
    QCOMPARE(got.runningSeconds, want.runningSeconds);
    QCOMPARE(got.costSum, want.costSum);
    QCOMPARE(got.costed, want.costed);
    QCOMPARE(got.uncosted(), qint64(discs.size()) - want.costed);
    // The average cost is costSum over costed DVDs, rounded to the nearest ten-thousandth, and 0
    // with nothing costed.
    QCOMPARE(got.averageCost(),
             want.costed ? qint64(std::llround(double(want.costSum) / want.costed)) : 0);
    QCOMPARE(got.averageReview(), want.reviewed ? double(want.reviewSum) / want.reviewed : 0.0);
    QCOMPARE(got.oldestYear, want.oldestYear);
    QCOMPARE(got.newestYear, want.newestYear);
    QCOMPARE(got.bought, want.bought);
    // Purchases per year spread over first to last year inclusive, so four bought in 2020 and 2022
    // give 4 / 3.
    QCOMPARE(got.boughtPerYear(),
             want.bought ? double(want.bought) / (want.lastPurchase - want.firstPurchase + 1)
                         : 0.0);

    compareBars(figures.genres, expectedCategories(discs, 0));
    compareBars(figures.regions, expectedCategories(discs, 1));
    compareBars(figures.ratings, expectedCategories(discs, 2));
    compareBars(figures.caseTypes, expectedCategories(discs, 3));
    compareBars(figures.locations, expectedCategories(discs, 4));
    // QMap values come in key order, so the decade and purchase bars are expected oldest first.
    compareBars(figures.decades, decades.values().toVector());
    compareBars(figures.purchases, purchases.values().toVector());
    compareBars(figures.reviews, reviews);
}

QTEST_GUILESS_MAIN(StatsFiguresTest)
#include "tst_statsfigures.moc"
