#include "StatsReader.h"

#include "Connection.h"
#include "DateValue.h"
#include "LookupStore.h"
#include "RowReader.h"

#include <QMap>
#include <algorithm>
#include <cmath>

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

// The totals and the stars, from one pass grouped by the review.
void readByReview(Connection& connection, StatsFigures& figures) {
    RowReader rows(connection,
                   QStringLiteral("SELECT bytUserReview,count(*),"
                                  "sum(CASE WHEN intRunningTime>0 THEN intRunningTime ELSE 0 END),"
                                  "sum(curCost),sum(curCost<>0) FROM Discs GROUP BY bytUserReview"));
    StatsTotals& totals = figures.totals;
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

// Each year's DVDs (and their money) from the counts of each distinct date.
struct YearSums {
    qint64 count = 0, money = 0;
};
QMap<int, YearSums> byYear(Connection& connection, const QString& column) {
    RowReader rows(connection, QStringLiteral("SELECT %1,count(*),sum(curCost) FROM Discs "
                                              "WHERE %1<>0 GROUP BY %1")
                                   .arg(column));
    QMap<int, YearSums> years;
    while (rows.next()) {
        YearSums& sums = years[yearOfDateValue(rows.doubleValue(0))];
        sums.count += rows.integerValue(1);
        sums.money += rows.integerValue(2);
    }
    return years;
}

int decadeOf(int year) {
    return year >= 0 ? year / 10 * 10 : -((-year + 9) / 10 * 10);
}

void readMovieYears(Connection& connection, StatsFigures& figures) {
    const QMap<int, YearSums> years = byYear(connection, QStringLiteral("datMovieYear"));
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
    const QMap<int, YearSums> years = byYear(connection, QStringLiteral("datDatePurchased"));
    StatsTotals& totals = figures.totals;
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
    readByReview(connection, figures);
    figures.genres = categoryBars(connection, Lookup::Genre);
    figures.regions = categoryBars(connection, Lookup::Region);
    figures.ratings = categoryBars(connection, Lookup::Rating);
    figures.caseTypes = categoryBars(connection, Lookup::CaseType);
    figures.locations = categoryBars(connection, Lookup::CurrentLocation);
    readMovieYears(connection, figures);
    readPurchases(connection, figures);
    return figures;
}
