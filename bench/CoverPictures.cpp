#include "CoverPictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <random>

namespace {
QByteArray encodeJpeg(const QImage& image, int intQuality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", intQuality);
    return bytes;
}

// The quality whose file comes closest to the target without going far over.
QByteArray encodeNear(const QImage& image, int intTargetBytes) {
    int intLow = 5, intHigh = 98;
    QByteArray best = encodeJpeg(image, intLow);
    while (intLow <= intHigh) {
        const int intQuality = (intLow + intHigh) / 2;
        QByteArray bytes = encodeJpeg(image, intQuality);
        if (bytes.size() <= intTargetBytes) {
            best = std::move(bytes);
            intLow = intQuality + 1;
        } else {
            intHigh = intQuality - 1;
        }
    }
    return best;
}

void addGrain(QImage& image, std::mt19937& random, int intStrength) {
    std::uniform_int_distribution<int> grain(-intStrength, intStrength);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int intShift = grain(random);
            line[x] = qRgb(qBound(0, qRed(pixel) + intShift, 255),
                           qBound(0, qGreen(pixel) + intShift, 255),
                           qBound(0, qBlue(pixel) + grain(random), 255));
        }
    }
}

QImage drawCover(const QSize& size, std::mt19937& random) {
    std::uniform_int_distribution<int> colour(0, 255);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(colour(random), colour(random), colour(random)));
    sky.setColorAt(1, QColor(colour(random), colour(random), colour(random)));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    std::uniform_int_distribution<int> x(0, size.width()), y(0, size.height()),
        r(4, size.width() / 3);
    for (int i = 0; i < 24; ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(colour(random), colour(random), colour(random), 160));
        if (i % 2)
            painter.drawEllipse(QPoint(x(random), y(random)), r(random), r(random));
        else
            painter.drawRect(x(random), y(random), r(random), r(random) / 2);
    }
    QFont font = painter.font();
    font.setPixelSize(qMax(10, size.width() / 10));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect().adjusted(6, 6, -6, -6),
                     Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap,
                     QStringLiteral("Feature Presentation %1").arg(colour(random)));
    painter.end();
    addGrain(image, random, 6);
    return image;
}

// Bigger files need more pixels; a cover keeps the shape of a DVD case.
QSize coverSizeFor(int intTargetBytes) {
    const int intWidth = qBound(80, int(std::sqrt(intTargetBytes * 3.0)), 4000);
    return QSize(intWidth, intWidth * 7 / 5);
}
} // namespace

std::vector<QByteArray> makeCoverPool(int intCount, int intTargetBytes, unsigned int intSeed) {
    std::mt19937 random(intSeed);
    std::vector<QByteArray> pool;
    pool.reserve(size_t(intCount));
    for (int i = 0; i < intCount; ++i)
        pool.push_back(encodeNear(drawCover(coverSizeFor(intTargetBytes), random), intTargetBytes));
    return pool;
}

QByteArray makeLargeCover(int intTargetBytes, const QSize& size) {
    std::mt19937 random(5);
    QImage image = drawCover(size, random);
    addGrain(image, random, 40);
    return encodeNear(image, intTargetBytes);
}
