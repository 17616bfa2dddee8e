/*
 * Draws a 16 by 16 gold five-pointed star on a transparent pixmap.
 */
#include "StarPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

QPixmap starPicture() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    // Ten vertices every 36 degrees alternate outer radius 7.5 and inner 3.2; starting at -90
    // degrees puts the first tip at the top, (8, 0.5).
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2) ? 3.2 : 7.5;
        const double angle = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF point(8 + radius * qCos(angle), 8 + radius * qSin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    painter.setPen(QColor(170, 120, 0));
    painter.setBrush(QColor(255, 200, 30));
    painter.drawPath(star);
    return pixmap;
}
