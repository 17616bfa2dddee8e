/*
 * Produces JPEG covers of roughly chosen sizes from drawn pictures. drawCover paints a gradient,
 * 24 translucent shapes and a title, then adds grain. encodeNear searches JPEG qualities for the
 * largest file not over the target. makeCoverPool sizes the picture from the target and repeats
 * this with one seeded generator, so the same seed and count repeat the pool. makeLargeCover uses
 * a fixed seed and extra grain.
 */
#include "CoverPictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <random>

namespace {
QByteArray encodeJpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// The quality whose file comes closest to the target without going far over.
QByteArray encodeNear(const QImage& image, int targetBytes) {
    // A binary search over qualities 5 to 98, which assumes size grows with quality. If even
    // quality 5 is over the target, that encoding is still returned.
    int low = 5, high = 98;
    QByteArray best = encodeJpeg(image, low);
    while (low <= high) {
        const int jpegQuality = (low + high) / 2;
        QByteArray bytes = encodeJpeg(image, jpegQuality);
        if (bytes.size() <= targetBytes) {
            best = std::move(bytes);
            low = jpegQuality + 1;
        } else {
            high = jpegQuality - 1;
        }
    }
    return best;
}

void addGrain(QImage& image, std::mt19937& random, int strength) {
    std::uniform_int_distribution<int> grain(-strength, strength);
    for (int y = 0; y < image.height(); ++y) {
        // Reading scanlines as QRgb relies on a 32-bit format; drawCover creates Format_RGB32.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // Red and green share one shift and blue gets its own draw. qBound keeps each channel
            // within 0 to 255.
            const int shift = grain(random);
            line[x] =
                qRgb(qBound(0, qRed(pixel) + shift, 255), qBound(0, qGreen(pixel) + shift, 255),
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
    // The radius range needs the width to be at least 12, so that width / 3 is not below 4.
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
QSize coverSizeFor(int targetBytes) {
    // A 20 KB target gives sqrt(61,440), about 247, so the cover is 247 by 345. A 1 KB target
    // gives 55, which is raised to 80, so the cover is 80 by 112.
    const int width = qBound(80, int(std::sqrt(targetBytes * 3.0)), 4000);
    return QSize(width, width * 7 / 5);
}
} // namespace

std::vector<QByteArray> makeCoverPool(int count, int targetBytes, unsigned int seed) {
    std::mt19937 random(seed);
    std::vector<QByteArray> pool;
    pool.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        pool.push_back(encodeNear(drawCover(coverSizeFor(targetBytes), random), targetBytes));
    return pool;
}

QByteArray makeLargeCover(int targetBytes, const QSize& size) {
    // A fixed seed makes the large covers the same on every run.
    std::mt19937 random(5);
    QImage image = drawCover(size, random);
    // Noise of strength 40 on top of drawCover's grain makes the JPEG hard to compress, so the
    // file can reach several megabytes.
    addGrain(image, random, 40);
    return encodeNear(image, targetBytes);
}
