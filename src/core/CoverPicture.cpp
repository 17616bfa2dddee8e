/*
 * Recognises JPEG and Windows bitmap bytes by how they begin, and decodes just the top-left part
 * that the cover area shows. Both the size query and the decode tell QImageReader which of the two
 * formats to use, so it does not guess one from the bytes.
 */
#include "CoverPicture.h"

#include "PictureLimits.h"

#include <QBuffer>
#include <QImageReader>

CoverFormat coverFormatOf(const QByteArray& bytes) {
    if (bytes.size() >= 3 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 && uchar(bytes[2]) == 0xFF)
        return CoverFormat::Jpeg;
    if (bytes.size() >= 26 && bytes.startsWith("BM"))
        return CoverFormat::Bitmap;
    return CoverFormat::None;
}

namespace {
const char* readerFormat(CoverFormat format) {
    return format == CoverFormat::Jpeg ? "jpeg" : "bmp";
}
} // namespace

QSize declaredPictureSize(const QByteArray& bytes) {
    const CoverFormat format = coverFormatOf(bytes);
    if (format == CoverFormat::None)
        return QSize();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, readerFormat(format)).size();
}

QImage decodeCoverPicture(const QByteArray& bytes) {
    const CoverFormat format = coverFormatOf(bytes);
    if (format == CoverFormat::None)
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    limitPictureDecoding();
    QImageReader reader(&buffer, readerFormat(format));
    const QSize size = reader.size();
    // Checked against the size in the header before any pixels are decoded.
    if (isOversizedPicture(size))
        return QImage();
    // Only the top-left corner is ever seen: a large JPEG is decoded just there.
    if (size.isValid() && reader.supportsOption(QImageIOHandler::ClipRect))
        reader.setClipRect(QRect(QPoint(0, 0), size.boundedTo(kCoverAreaSize)));
    QImage image = reader.read();
    // A reader that cannot clip gives the whole picture, so it is cut here: 400 by 300 becomes 173
    // by 241, and 100 by 300 becomes 100 by 241.
    if (!image.isNull() && (image.width() > kCoverAreaSize.width() || image.height() > kCoverAreaSize.height()))
        image = image.copy(QRect(QPoint(0, 0), kCoverAreaSize).intersected(image.rect()));
    return image;
}
