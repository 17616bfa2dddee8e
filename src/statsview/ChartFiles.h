#pragma once

#include <QString>

class QChartView;

// Writes the chart as a PNG picture or an SVG drawing, by the name's ending,
// through a file that replaces the old one only once whole. Gives the reason
// the user reads when it could not, or nothing.
QString saveChart(QChartView& view, const QString& path);
// Puts the chart on the clipboard as a picture.
void copyChart(QChartView& view);
