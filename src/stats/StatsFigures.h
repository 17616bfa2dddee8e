#pragma once

#include <QString>
#include <QVector>

// One bar of a chart: a category with its DVDs (and, for the years of
// purchase, the money spent on them).
struct StatsBar {
    enum Kind { Named, None, Number };
    Kind kind = Named;
    // The category's name (Named), or the first and last year or star count
    // it stands for (Number; a decade spans ten years).
    QString name;
    int from = 0, to = 0;
    qint64 count = 0;
    qint64 money = 0; // ten-thousandths

    bool operator==(const StatsBar& other) const {
        return kind == other.kind && name == other.name && from == other.from &&
               to == other.to && count == other.count && money == other.money;
    }
    bool operator!=(const StatsBar& other) const { return !(*this == other); }
};

// Figures over the whole collection. Money is in ten-thousandths; a cost of
// 0 is a cost not given, a negative cost is one given.
struct StatsTotals {
    qint64 discs = 0;
    qint64 runningSeconds = 0; // of the DVDs with a running time above 0
    qint64 costSum = 0;
    qint64 costed = 0;         // DVDs with a cost
    qint64 reviewSum = 0;
    qint64 reviewed = 0;       // DVDs with 1 to 5 stars
    int oldestYear = 0, newestYear = 0; // 0: no movie year set
    qint64 bought = 0;         // DVDs with a date of purchase
    int firstPurchase = 0, lastPurchase = 0;

    qint64 uncosted() const { return discs - costed; }
    // Rounded to ten-thousandths; 0 when no DVD has a cost.
    qint64 averageCost() const;
    double averageReview() const { return reviewed ? double(reviewSum) / reviewed : 0.0; }
    // The DVDs with a date of purchase over the years from the first to the
    // last year of purchase, both counted.
    double boughtPerYear() const;
};

// What the statistics window shows. The category charts are sorted by count,
// most first, ties by name, and hold only categories with DVDs (the DVDs with
// no category or one whose id names no row are the None bar). The year
// charts and the reviews run in their own order.
struct StatsFigures {
    StatsTotals totals;
    QVector<StatsBar> genres, regions, ratings, caseTypes, locations;
    QVector<StatsBar> decades;   // of the movie year
    QVector<StatsBar> purchases; // by year of purchase, with the money spent
    QVector<StatsBar> reviews;   // 0 to 5 stars, each one listed
};
