/*
 * Builds the eight ChartData the statistics window shows, along with the texts their bars and
 * totals need. charts makes each one through categoryChart, then sets the kind of the decade,
 * purchase and review charts by their place in the list. label and findText turn one StatsBar into
 * its shown name and into the find box words for its DVDs.
 */
#include "StatsCharts.h"

#include "CurrencySymbol.h"
#include "RegionalText.h"

#include <QLocale>

QString ChartData::label(const StatsBar& bar) const {
    if (bar.kind == StatsBar::Named)
        return bar.name;
    if (bar.kind == StatsBar::None)
        return noneLabel;
    switch (kind) {
    case Decades:
        // A decade bar shows its first year padded to four digits, e.g. from 1980 gives "1980s"
        // and from 990 gives "0990s".
        return QCoreApplication::translate("StatsTexts", "%1s", "a decade: 1980s")
            .arg(bar.from, 4, 10, QLatin1Char('0'));
    default:
        return QString::number(bar.from);
    }
}

QString ChartData::findText(const StatsBar& bar) const {
    if (bar.kind == StatsBar::None)
        return findWord + QStringLiteral(":none");
    if (bar.kind == StatsBar::Named) {
        // Quotes ask for the name alone; a quote within a name cannot be
        // written inside them, so such a name is asked for as a part.
        QString name = bar.name;
        if (name.contains(u'"'))
            return findWord + u':' + name.split(u'"').first().simplified().section(u' ', 0, 0);
        return findWord + QStringLiteral(":\"") + name + u'"';
    }
    // A range of one year is written as that year alone, e.g. year:1994; otherwise it is written
    // as from-to, e.g. year:1990-1999.
    if (bar.from == bar.to)
        return findWord + u':' + QString::number(bar.from);
    return findWord + u':' + QString::number(bar.from) + u'-' + QString::number(bar.to);
}

namespace {
ChartData categoryChart(const QString& key, const QString& title, const QString& axis,
                        const char* findWord, const QString& noneLabel,
                        const QVector<StatsBar>& bars) {
    ChartData chart;
    chart.key = key;
    chart.title = title;
    chart.categoryAxis = axis;
    chart.countAxis = QCoreApplication::translate("StatsTexts", "DVDs");
    chart.findWord = QLatin1String(findWord);
    chart.noneLabel = noneLabel;
    chart.bars = bars;
    return chart;
}
} // namespace

QVector<ChartData> StatsTexts::charts(const StatsFigures& figures) {
    QVector<ChartData> charts{
        categoryChart(QStringLiteral("Genre"), tr("DVDs per Genre"), tr("Genre"), "genre",
                      tr("No Genre"), figures.genres),
        categoryChart(QStringLiteral("Region"), tr("DVDs per Region"), tr("Region"), "region",
                      tr("No Region"), figures.regions),
        categoryChart(QStringLiteral("Rating"), tr("DVDs per Rating"), tr("Rating"), "rating",
                      tr("No Rating"), figures.ratings),
        categoryChart(QStringLiteral("CaseType"), tr("DVDs per Case Type"), tr("Case Type"), "case",
                      tr("No Case Type"), figures.caseTypes),
        categoryChart(QStringLiteral("Location"), tr("DVDs per Current Location"),
                      tr("Current Location"), "location", tr("No Current Location"),
                      figures.locations),
        categoryChart(QStringLiteral("Decade"), tr("Movie Years by Decade"), tr("Decade"), "year",
                      QString(), figures.decades),
        categoryChart(QStringLiteral("Purchase"), tr("DVDs Bought and Money Spent per Year"),
                      tr("Year of Purchase"), "bought", QString(), figures.purchases),
        categoryChart(QStringLiteral("Review"), tr("User Reviews"), tr("Stars"), "review",
                      QString(), figures.reviews),
    };
    // These indexes follow the list above, so a chart added or moved there needs these lines
    // changed too.
    charts[5].kind = ChartData::Decades;
    charts[6].kind = ChartData::Purchases;
    // Only the purchase chart has a money axis; fillTable reads the kind to add the money column.
    charts[6].moneyAxis = tr("Money Spent");
    charts[7].kind = ChartData::Reviews;
    return charts;
}

QString StatsTexts::runningTime(qint64 seconds) {
    // Example: 100000 seconds are 1666 minutes, and 1666/1440 = 1 d, 1666/60 % 24 = 3 h, 1666 % 60
    // = 46 min. Leftover seconds are dropped.
    const qint64 minutes = seconds / 60;
    return tr("%1 d %2 h %3 min", "days, hours and minutes")
        .arg(minutes / 1440)
        .arg(minutes / 60 % 24)
        .arg(minutes % 60);
}

QString StatsTexts::money(qint64 money) {
    // Without a regional symbol, no blank before the amount either.
    return costText(money, regionalCurrencySymbol()).trimmed();
}
