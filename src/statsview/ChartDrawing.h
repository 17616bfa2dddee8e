#pragma once

#include "StatsCharts.h"

#include <QPalette>

class QChart;

// The chart of the data: bars of the DVDs with their values on them (and,
// for the years of purchase, the money spent as a line on an axis of its
// own), a title and labelled axes. Colours of the Okabe-Ito set, told apart
// by colour-blind eyes, in shades that stand out on the palette's light or
// dark background; the line is dashed and marked as well.
QChart* drawChart(const ChartData& data, const QPalette& palette);

// The centre of a bar in the chart's own coordinates.
QPointF barCentre(QChart* chart, int bar);
