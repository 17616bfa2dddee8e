#pragma once

#include "StatsFigures.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

// What one chart of the statistics window shows, in the user's words, and
// the find text each of its bars stands for.
struct ChartData {
    enum Kind { Categories, Decades, Purchases, Reviews };
    Kind kind = Categories;
    QString key;        // the chart's part of its widgets' objectNames ("Genre")
    QString title;      // "DVDs per Genre"
    QString categoryAxis, countAxis, moneyAxis;
    QString findWord;   // the find box's English field word ("genre")
    QString noneLabel;  // the bar of the DVDs without a category ("No Genre")
    QVector<StatsBar> bars;

    QString label(const StatsBar& bar) const;
    // The words for the find box that show the bar's DVDs.
    QString findText(const StatsBar& bar) const;
};

// The money of ten-thousandths as a number of the currency.
inline double moneyValue(qint64 money) {
    return double(money) / 10000.0;
}

class StatsTexts {
    Q_DECLARE_TR_FUNCTIONS(StatsTexts)
public:
    // Every chart of the window, in its order, from the figures.
    static QVector<ChartData> charts(const StatsFigures& figures);
    // "1 d 3 h 20 min"
    static QString runningTime(qint64 seconds);
    static QString money(qint64 money);
};
