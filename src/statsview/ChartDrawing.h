#pragma once

#include "StatsCharts.h"

#include <QPalette>

class QChart;

// The chart of the data: bars of the DVDs with their values on them (and,
// for the years of purchase, the money spent as a line on an axis of its
// own), a title and labelled axes. Categories lie as horizontal bars, so
// that long names can be read, the first at the top. Colours of the Okabe-Ito set, told apart
// by colour-blind eyes, in shades that stand out on the palette's light or
// dark background; the line is dashed and marked as well.
QChart* drawChart(const ChartData& data, const QPalette& palette);

// Where the data's bar lies among the series' bars (the first data bar is
// the last of a horizontal series: those are drawn from the bottom up).
int seriesIndex(const ChartData& data, int bar);
// The centre of the data's bar in the chart's own coordinates.
QPointF barCentre(QChart* chart, const ChartData& data, int bar);
