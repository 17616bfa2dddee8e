/*
 * Draws the main window's pictures with QPainter at run time instead of loading them: 16-pixel
 * tree icons for a disc, a closed folder and an open folder, and a 32-pixel reel for the
 * application. Each picture starts from a transparent square canvas and is wrapped in a QIcon.
 */
#include "Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
QPixmap canvas(int size) {
    QPixmap pixmap(size, size);
    // A new QPixmap's pixels are undefined, so the transparent fill keeps every spot the painter
    // leaves untouched see-through.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap disc() {
    QPixmap pixmap = canvas(16);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(90, 90, 110));
    painter.setBrush(QColor(200, 205, 225));
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(6, 6, 4, 4));
    return pixmap;
}

QPixmap folder(bool open) {
    QPixmap pixmap = canvas(16);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(150, 110, 30));
    painter.setBrush(QColor(240, 200, 90));
    // The half-pixel offsets put the one-pixel pen lines on pixel centres, so antialiasing draws
    // them sharp instead of smearing them over two rows.
    painter.drawRect(QRectF(1.5, 4.5, 13, 9));
    painter.drawRect(QRectF(1.5, 2.5, 5, 2));
    if (open) {
        painter.setBrush(QColor(252, 226, 140));
        QPolygonF flap({QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)});
        painter.drawPolygon(flap);
    }
    return pixmap;
}
} // namespace

QHash<QString, QIcon> treeImageList() {
    return {{QStringLiteral("Disc"), QIcon(disc())},
            {QStringLiteral("Closed"), QIcon(folder(false))},
            {QStringLiteral("Open"), QIcon(folder(true))}};
}

QIcon reelboxIcon() {
    QPixmap pixmap = canvas(32);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 60), 1.5));
    painter.setBrush(QColor(70, 110, 170));
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    painter.setBrush(QColor(230, 235, 245));
    // The five holes sit 72 degrees apart on a radius of 8 around the centre (16, 16); for i = 1
    // the hole lands near (18.5, 23.6).
    for (int i = 0; i < 5; ++i) {
        const double angle = qDegreesToRadians(i * 72.0);
        painter.drawEllipse(QPointF(16 + 8 * qCos(angle), 16 + 8 * qSin(angle)), 3, 3);
    }
    painter.drawEllipse(QPointF(16, 16), 2, 2);
    return QIcon(pixmap);
}
