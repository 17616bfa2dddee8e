/*
 * Draws the decoded cover into an area of fixed proportions whose width the page sets. sizeHint
 * follows that width, and paintEvent scales the pixmap by the area's width divided by the base
 * width.
 */
#include "CoverView.h"

#include "CoverPicture.h"

#include <QPainter>

namespace {
int heightFor(int width) {
    return width * kCoverAreaSize.height() / kCoverAreaSize.width();
}
} // namespace

CoverView::CoverView(QWidget* parent) : QLabel(parent), m_areaWidth(kCoverAreaSize.width()) {
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
}

void CoverView::setAreaWidth(int width) {
    // A narrower width is raised to the base width, and an unchanged width skips the relayout and
    // repaint.
    width = qMax(width, kCoverAreaSize.width());
    if (width == m_areaWidth)
        return;
    m_areaWidth = width;
    updateGeometry();
    update();
}

QSize CoverView::sizeHint() const {
    return {m_areaWidth, heightFor(m_areaWidth)};
}

QSize CoverView::minimumSizeHint() const {
    return kCoverAreaSize;
}

QRect CoverView::areaRect() const {
    int width = qMin(this->width(), m_areaWidth);
    // When the widget is shorter than the area needs, the width is cut to fit the height, which
    // keeps the proportions.
    if (heightFor(width) > height())
        width = height() * kCoverAreaSize.width() / kCoverAreaSize.height();
    return {(this->width() - width) / 2, 0, width, heightFor(width)};
}

void CoverView::paintEvent(QPaintEvent*) {
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    const QRect area = areaRect();
    const qreal scale = qreal(area.width()) / kCoverAreaSize.width();
    QPainter painter(this);
    painter.setClipRect(area);
    // Smoothing is used only when the picture is scaled; e.g. an area 346 pixels wide gives a
    // scale of 2.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != 1.0);
    painter.drawPixmap(QRectF(area.topLeft(), QSizeF(picture.size()) * scale), picture,
                       QRectF(picture.rect()));
}
