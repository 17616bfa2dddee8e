/*
 * Builds a chart from a ChartData: one set of counts drawn as bars, lying for categories and
 * upright for years, with a count axis whose ticks fall on round steps. For purchases a dashed
 * money line is added on its own axis at the right. Colours and theme follow the window palette,
 * going dark when the window is dark. seriesIndex maps a bar's place in data.bars to its place in
 * the series, reversed for categories, and barCentre relies on the same mapping, so it must agree
 * with the order drawChart appends values.
 */
#include "ChartDrawing.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QHorizontalBarSeries>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {
bool isDark(const QPalette& palette) {
    // Lightness runs from 0 to 255; a window colour below the middle counts as dark.
    return palette.color(QPalette::Window).lightness() < 128;
}

// Blue bars and a vermilion line on light ground, sky blue and orange on dark.
QColor barColour(bool dark) {
    return dark ? QColor(0x56, 0xB4, 0xE9) : QColor(0x00, 0x72, 0xB2);
}
QColor lineColour(bool dark) {
    return dark ? QColor(0xE6, 0x9F, 0x00) : QColor(0xD5, 0x5E, 0x00);
}

// A top a little above the highest value, so the values over the bars fit.
double roomyTop(double highest) {
    // With no value above 0 the top is 1, so the axis still has a range; otherwise 15% headroom,
    // 40 giving 46.
    return highest <= 0 ? 1.0 : highest * 1.15;
}

// Whole steps of 1, 2 or 5 times a power of ten, about five of them.
double countStep(double top) {
    // For a top of 46: raw is 9.2, power 1, and 1, 2 and 5 fall short, so the step is 10. For a
    // top of 1.15, raw is held at 1, giving a step of 1.
    const double raw = std::max(1.0, top / 5);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

QValueAxis* valueAxis(const QString& title, double low, double high, const QPalette& palette) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(low, high);
    // This may widen the range to round ends, so low and high are only the least the axis covers.
    axis->applyNiceNumbers();
    axis->setLabelsColor(palette.color(QPalette::WindowText));
    axis->setTitleBrush(palette.color(QPalette::WindowText));
    return axis;
}

void addMoneyLine(QChart* chart, const ChartData& data, QBarCategoryAxis* categories,
                  const QPalette& palette, bool dark) {
    auto* line = new QLineSeries;
    line->setName(data.moneyAxis);
    // Both bounds start at 0 so the money axis always holds zero; a negative sum pulls low below
    // it.
    double low = 0, high = 0;
    for (int i = 0; i < data.bars.size(); ++i) {
        const double money = moneyValue(data.bars[i].money);
        // Points sit at index i of the shared category axis; purchases are not reversed by
        // seriesIndex, so point i lies over bar i.
        line->append(i, money);
        low = std::min(low, money);
        high = std::max(high, money);
    }
    QPen pen(lineColour(dark), 3, Qt::DashLine);
    line->setPen(pen);
    // The amounts are in the table beside: on the chart they would cover the bars' values.
    line->setPointsVisible(true);
    chart->addSeries(line);
    QValueAxis* axis = valueAxis(data.moneyAxis, low, roomyTop(high), palette);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(axis, Qt::AlignRight);
    line->attachAxis(categories);
    line->attachAxis(axis);
}
} // namespace

QChart* drawChart(const ChartData& data, const QPalette& palette) {
    const bool dark = isDark(palette);
    auto* chart = new QChart;
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundBrush(palette.color(QPalette::Base));
    chart->setTitle(data.title);
    chart->setTitleBrush(palette.color(QPalette::WindowText));
    chart->setAnimationOptions(QChart::NoAnimation);
    // Only the purchase chart has two series, counts and money, so only it shows a legend.
    chart->legend()->setVisible(data.kind == ChartData::Purchases);
    chart->legend()->setLabelColor(palette.color(QPalette::WindowText));

    auto* set = new QBarSet(data.countAxis);
    set->setColor(barColour(dark));
    set->setBorderColor(barColour(dark));
    set->setLabelColor(palette.color(QPalette::WindowText));
    QStringList labels;
    qint64 highest = 0;
    for (int i = 0; i < data.bars.size(); ++i) {
        // Values go in series order: for categories the list is reversed, so the first bar of
        // data.bars ends up last in the series.
        const StatsBar& bar = data.bars[seriesIndex(data, i)];
        *set << double(bar.count);
        labels << data.label(bar);
        // The highest count sizes the count axis below.
        highest = std::max(highest, bar.count);
    }
    const bool lying = data.kind == ChartData::Categories;
    QAbstractBarSeries* series = lying ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                       : new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    chart->addSeries(series);

    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    categories->setTitleText(data.categoryAxis);
    categories->setLabelsColor(palette.color(QPalette::WindowText));
    categories->setTitleBrush(palette.color(QPalette::WindowText));
    categories->setTruncateLabels(false);
    // Upright charts with more than 12 bars turn both the axis labels and the value labels on end
    // so neighbours do not overlap.
    if (!lying && labels.size() > 12) {
        categories->setLabelsAngle(-90);
        series->setLabelsAngle(-90);
    }
    chart->addAxis(categories, lying ? Qt::AlignLeft : Qt::AlignBottom);
    series->attachAxis(categories);
    // For a highest count of 40: the top is 46, the step 10, and the range 0 to ceil(4.6) * 10 =
    // 50, ticks every 10 from 0.
    const double step = countStep(roomyTop(double(highest)));
    auto* counts = new QValueAxis;
    counts->setTitleText(data.countAxis);
    counts->setRange(0, std::ceil(roomyTop(double(highest)) / step) * step);
    counts->setTickType(QValueAxis::TicksDynamic);
    counts->setTickAnchor(0);
    counts->setTickInterval(step);
    counts->setLabelFormat(QStringLiteral("%.0f"));
    counts->setLabelsColor(palette.color(QPalette::WindowText));
    counts->setTitleBrush(palette.color(QPalette::WindowText));
    chart->addAxis(counts, lying ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(counts);
    if (data.kind == ChartData::Purchases)
        addMoneyLine(chart, data, categories, palette, dark);
    return chart;
}

int seriesIndex(const ChartData& data, int bar) {
    // For categories the index is mirrored: with 4 bars, bar 0 is series index 3 and bar 3 is 0;
    // applied twice it gives the bar back.
    return data.kind == ChartData::Categories ? int(data.bars.size()) - 1 - bar : bar;
}

QPointF barCentre(QChart* chart, const ChartData& data, int bar) {
    // The bar series is added first, so it is series 0; the money line comes after it.
    auto* series = qobject_cast<QAbstractBarSeries*>(chart->series().value(0));
    if (!series || series->barSets().isEmpty())
        return {};
    const int index = seriesIndex(data, bar);
    const double value = series->barSets().first()->at(index);
    // Half the bar's value along the value direction and its index across it, swapped for lying
    // bars, then mapped to chart coordinates.
    const QPointF centre = data.kind == ChartData::Categories ? QPointF(value / 2, index)
                                                              : QPointF(index, value / 2);
    return chart->mapToPosition(centre, series);
}
