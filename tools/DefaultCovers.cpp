/*
 * Draws a 173 by 241 cover with a dark vertical gradient, a light frame, a disc with a dark centre
 * and a bold wrapped caption, then saves it as JPEG.
 */
#include "DefaultCovers.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

bool writeDefaultCover(const QString& path, const QString& caption) {
    QImage image(173, 241, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, QColor(46, 64, 96));
    gradient.setColorAt(1, QColor(16, 22, 36));
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 210, 230), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(image.rect().adjusted(6, 6, -7, -7));
    painter.setBrush(QColor(200, 210, 230));
    // The x value 86.5 is half of the 173-pixel width, so both discs sit centred horizontally.
    painter.drawEllipse(QPointF(86.5, 100), 44, 44);
    painter.setBrush(QColor(30, 42, 64));
    painter.drawEllipse(QPointF(86.5, 100), 9, 9);
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(230, 235, 245));
    // The caption box spans the full width from y 170 to 220.
    painter.drawText(QRect(0, 170, image.width(), 50), Qt::AlignCenter | Qt::TextWordWrap, caption);
    painter.end();
    // Returns false if saving fails.
    return image.save(path, "JPEG", 90);
}
