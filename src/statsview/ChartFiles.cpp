/*
 * Turns a chart view into a file or a clipboard picture. saveChart picks SVG or PNG by the path's
 * ending and writes through a QSaveFile, and copyChart grabs the view as a pixmap.
 */
#include "ChartFiles.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {
// The size and the view box are both the view's size, so one SVG unit is one widget pixel.
bool writeSvg(QChartView& view, QSaveFile& file) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(view.size());
    svg.setViewBox(QRect(QPoint(0, 0), view.size()));
    svg.setTitle(view.chart()->title());
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    view.render(&painter);
    return painter.end();
}
} // namespace

QString saveChart(QChartView& view, const QString& path) {
    QSaveFile file(path);
    const bool svg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    bool written = file.open(QIODevice::WriteOnly);
    if (written)
        written = svg ? writeSvg(view, file) : view.grab().save(&file, "PNG");
    if (written && file.commit())
        return QString();
    // The reason is read before cancelWriting, which discards the unfinished file.
    const QString reason = file.errorString();
    file.cancelWriting();
    return QCoreApplication::translate("ChartFiles", "The chart could not be saved as \"%1\": %2")
        .arg(path, reason);
}

void copyChart(QChartView& view) {
    QApplication::clipboard()->setPixmap(view.grab());
}
