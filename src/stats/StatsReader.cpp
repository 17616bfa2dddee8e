#include "StatsReader.h"

#include "Connection.h"
#include "DateValue.h"
#include "LoansSchema.h"
#include "LookupStore.h"
#include "RowReader.h"
#include "WishList.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <cmath>
#include <optional>

qint64 StatsTotals::averageCost() const {
    return costed ? qint64(std::llround(double(costSum) / double(costed))) : 0;
}

double StatsTotals::boughtPerYear() const {
    return bought ? double(bought) / double(lastPurchase - firstPurchase + 1) : 0.0;
}

namespace {
bool moreFirst(const StatsBar& a, const StatsBar& b) {
    if (a.count != b.count)
        return a.count > b.count;
    if (a.kind != b.kind)
        return a.kind == StatsBar::Named;
    return a.name.localeAwareCompare(b.name) < 0;
}

// The DVDs of each category, grouped before the names are joined so that
// the join runs once per category, not once per DVD.
QVector<StatsBar> categoryBars(Connection& connection, Lookup lookup) {
    const LookupTable& table = lookupTable(lookup);
    const QString id = Connection::quotedName(table.idColumn);
    RowReader rows(connection,
                   QStringLiteral("SELECT c.id,l.%2,c.n FROM (SELECT %1 AS id,count(*) AS n "
                                  "FROM Discs GROUP BY %1) c LEFT JOIN %3 l ON l.%1=c.id")
                       .arg(id, Connection::quotedName(table.nameColumn),
                            Connection::quotedName(table.table)));
    QVector<StatsBar> bars;
    StatsBar none;
    none.kind = StatsBar::None;
    while (rows.next()) {
        if (rows.integerValue(0) < 1 || rows.isNull(1)) {
            none.count += rows.integerValue(2);
            continue;
        }
        StatsBar bar;
        bar.name = rows.textValue(1);
        bar.count = rows.integerValue(2);
        bars.append(bar);
    }
    if (none.count > 0)
        bars.append(none);
    std::sort(bars.begin(), bars.end(), moreFirst);
    return bars;
}

StatsBar numberBar(int from, int to) {
    StatsBar bar;
    bar.kind = StatsBar::Number;
    bar.from = from;
    bar.to = to;
    return bar;
}

// A DVD's cost as the statistics count it: a wanted DVD's is not spent yet.
// Without wanted DVDs the cost is read alone, from the indexes that hold it.
QString spentCost(Connection& connection) {
    RowReader wanted(connection, QStringLiteral("SELECT EXISTS(SELECT 1 FROM Wishes)"));
    const bool any = wanted.next() && wanted.integerValue(0) != 0;
    wanted.restart();
    return any ? QStringLiteral("(CASE WHEN %1 THEN curCost ELSE 0 END)").arg(ownedDiscsCondition())
               : QStringLiteral("curCost");
}

// The totals and the stars, from one pass grouped by the review.
void readByReview(Connection& connection, StatsFigures& figures) {
    const QString cost = spentCost(connection);
    RowReader rows(connection,
                   QStringLiteral("SELECT bytUserReview,count(*),"
                                  "sum(CASE WHEN intRunningTime>0 THEN intRunningTime ELSE 0 END),"
                                  "sum(%1),sum(%1<>0) FROM Discs GROUP BY bytUserReview")
                       .arg(cost));
    StatsTotals& totals = figures.totals;
    totals.discs = totals.runningSeconds = totals.costSum = totals.costed = 0;
    totals.reviewSum = totals.reviewed = 0;
    figures.reviews.clear();
    for (int stars = 0; stars <= 5; ++stars)
        figures.reviews.append(numberBar(stars, stars));
    while (rows.next()) {
        const qint64 stars = rows.integerValue(0), count = rows.integerValue(1);
        totals.discs += count;
        totals.runningSeconds += rows.integerValue(2);
        totals.costSum += rows.integerValue(3);
        totals.costed += rows.integerValue(4);
        if (stars < 0 || stars > 5)
            continue;
        figures.reviews[int(stars)].count = count;
        if (stars > 0) {
            totals.reviewSum += stars * count;
            totals.reviewed += count;
        }
    }
}

// Each year's DVDs (and their money).
struct YearSums {
    qint64 count = 0, money = 0;
};

// The lowest date value of a day: a value's fraction is its time of day, so
// a day after 30 December 1899 holds the values from it on, and a day
// before it the values above the day before, up to it ("-1.25" is a time of
// day -1).
double lowestValueOfDay(double day) {
    return day > 0 ? day : std::nextafter(day - 1, 0.0);
}

double firstValueOfYear(int year) {
    return lowestValueOfDay(dateValueFromDateTime(QDateTime(QDate(year, 1, 1), QTime(0, 0))));
}

// The lowest (or highest) date value set: sought among the values below 0
// and then above it (or the other way round), 0 being a date not set.
std::optional<double> endValue(Connection& connection, const QString& column, bool highest) {
    const char* const signs[] = {highest ? ">" : "<", highest ? "<" : ">"};
    for (const char* sign : signs) {
        RowReader row(connection,
                      QStringLiteral("SELECT %1 FROM Discs WHERE %1%2 0 ORDER BY %1 %3 LIMIT 1")
                          .arg(column, QLatin1String(sign),
                               highest ? QStringLiteral("DESC") : QStringLiteral("ASC")));
        if (row.next()) {
            const double value = row.doubleValue(0);
            row.restart();
            return value;
        }
    }
    return std::nullopt;
}

// The DVDs of each year from the first to the last, each year counted over
// its range of the column's index: no date is read one by one, however many
// distinct dates there are. Years without DVDs are left out. The money is
// summed only where asked (that column's index holds the cost).
QMap<int, YearSums> byYear(Connection& connection, const QString& column, bool money) {
    QMap<int, YearSums> years;
    const std::optional<double> lowest = endValue(connection, column, false);
    const std::optional<double> highest = endValue(connection, column, true);
    if (!lowest || !highest)
        return years;
    RowReader range(connection, QStringLiteral("SELECT count(*),%2 FROM Discs WHERE %1>=? AND "
                                               "%1<? AND %1<>0")
                                    .arg(column, money ? QStringLiteral("sum(%1)").arg(spentCost(connection))
                                                       : QStringLiteral("0")));
    const int last = yearOfDateValue(*highest);
    double from = firstValueOfYear(yearOfDateValue(*lowest));
    for (int year = yearOfDateValue(*lowest); year <= last; ++year) {
        const double to = firstValueOfYear(year + 1);
        range.bind(1, from);
        range.bind(2, to);
        if (range.next() && range.integerValue(0) > 0)
            years.insert(year, {range.integerValue(0), range.integerValue(1)});
        range.restart();
        from = to;
    }
    return years;
}

int decadeOf(int year) {
    return year >= 0 ? year / 10 * 10 : -((-year + 9) / 10 * 10);
}

void readMovieYears(Connection& connection, StatsFigures& figures) {
    const QMap<int, YearSums> years = byYear(connection, QStringLiteral("datMovieYear"), false);
    figures.totals.oldestYear = figures.totals.newestYear = 0;
    figures.decades.clear();
    if (years.isEmpty())
        return;
    figures.totals.oldestYear = years.firstKey();
    figures.totals.newestYear = years.lastKey();
    for (auto it = years.cbegin(); it != years.cend(); ++it) {
        const int decade = decadeOf(it.key());
        if (figures.decades.isEmpty() || figures.decades.last().from != decade)
            figures.decades.append(numberBar(decade, decade + 9));
        figures.decades.last().count += it->count;
    }
}

void readPurchases(Connection& connection, StatsFigures& figures) {
    const QMap<int, YearSums> years = byYear(connection, QStringLiteral("datDatePurchased"), true);
    StatsTotals& totals = figures.totals;
    totals.bought = totals.firstPurchase = totals.lastPurchase = 0;
    figures.purchases.clear();
    for (auto it = years.cbegin(); it != years.cend(); ++it) {
        StatsBar bar = numberBar(it.key(), it.key());
        bar.count = it->count;
        bar.money = it->money;
        figures.purchases.append(bar);
        totals.bought += it->count;
    }
    if (!years.isEmpty()) {
        totals.firstPurchase = years.firstKey();
        totals.lastPurchase = years.lastKey();
    }
}
} // namespace

StatsFigures readStatsFigures(Connection& connection) {
    StatsFigures figures;
    rereadStatsParts(connection, figures, AllStatsParts);
    return figures;
}

void rereadStatsParts(Connection& connection, StatsFigures& figures, int parts) {
    if (parts & ReviewPart)
        readByReview(connection, figures);
    const struct {
        StatsPart part;
        Lookup lookup;
        QVector<StatsBar> StatsFigures::*bars;
    } lists[] = {
        {GenrePart, Lookup::Genre, &StatsFigures::genres},
        {RegionPart, Lookup::Region, &StatsFigures::regions},
        {RatingPart, Lookup::Rating, &StatsFigures::ratings},
        {CaseTypePart, Lookup::CaseType, &StatsFigures::caseTypes},
        {LocationPart, Lookup::CurrentLocation, &StatsFigures::locations},
    };
    for (const auto& list : lists)
        if (parts & list.part)
            figures.*list.bars = categoryBars(connection, list.lookup);
    if (parts & MovieYearPart)
        readMovieYears(connection, figures);
    if (parts & PurchasePart)
        readPurchases(connection, figures);
}

int statsPartsOfColumns(const QStringList& columns) {
    static const QHash<QString, int> partsOf{
        {QStringLiteral("bytUserReview"), ReviewPart},
        {QStringLiteral("intRunningTime"), ReviewPart},
        {QStringLiteral("curCost"), ReviewPart | PurchasePart},
        {QStringLiteral("lngGenre"), GenrePart},
        {QStringLiteral("lngRegion"), RegionPart},
        {QStringLiteral("lngRating"), RatingPart},
        {QStringLiteral("lngCaseType"), CaseTypePart},
        {QStringLiteral("lngCurrentLocation"), LocationPart},
        {QStringLiteral("datMovieYear"), MovieYearPart},
        {QStringLiteral("datDatePurchased"), PurchasePart},
        {QString::fromLatin1(kWantedChange), ReviewPart | PurchasePart},
    };
    int parts = 0;
    for (const QString& column : columns)
        parts |= partsOf.value(column);
    return parts;
}
