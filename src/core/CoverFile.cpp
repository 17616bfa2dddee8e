/*
 * Turns a picture file, or a picture held in memory, into the bytes stored as a cover. Bytes
 * already in a cover format are checked and kept unchanged; anything else is decoded by Qt's image
 * reader and written again as a JPEG of the same size. Each result carries either bytes or a
 * problem text, and problems with a file are worded with the file's path.
 */
#include "CoverFile.h"

#include "CoverPicture.h"
#include "PictureFileCheck.h"
#include "PictureLimits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

namespace {
constexpr int kJpegQuality = 95;
constexpr qsizetype kJpegTailBytes = 4096;

// The context of this file's texts in the translations.
struct CoverFileText {
    Q_DECLARE_TR_FUNCTIONS(CoverFile)
};

CoverBytes failed(const QString& problem) {
    return {QByteArray(), problem};
}

// A picture in another format, as a JPEG of the same size.
CoverBytes convertedToJpeg(QIODevice& device) {
    // The decoding limits are set and the declared size is checked before read(), so an oversized
    // picture is never decoded.
    limitPictureDecoding();
    QImageReader reader(&device);
    if (const QSize size = reader.size(); isOversizedPicture(size))
        return failed(oversizedPictureProblem(size));
    const QImage image = reader.read();
    if (image.isNull())
        return failed(CoverFileText::tr("it is not a picture that can be read"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Converting to RGB32 first drops any alpha channel, which JPEG cannot hold.
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", kJpegQuality))
        return failed(CoverFileText::tr("the picture cannot be converted to JPEG"));
    return {buffer.data(), QString()};
}

QString fileProblem(const QString& path, const QString& reason) {
    return CoverFileText::tr("The picture '%1' cannot be used as a cover: %2").arg(path, reason);
}
} // namespace

// The file is opened and read once; its bytes are checked in memory.
CoverBytes coverBytesFromFile(const QString& path) {
    QFile file(path);
    qint64 size = 0;
    QString problem = openPictureFile(file, size);
    if (!problem.isEmpty())
        return failed(fileProblem(path, problem));
    // A short read makes the whole file unusable, with the file's error text as the reason, rather
    // than yielding a partial cover.
    const QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        return failed(fileProblem(path, file.errorString()));
    // Converted from the file itself, whose name helps the reader find its format.
    if (coverFormatOf(bytes) == CoverFormat::None && file.seek(0)) {
        CoverBytes converted = convertedToJpeg(file);
        if (!converted.ok())
            converted.problem = fileProblem(path, converted.problem);
        return converted;
    }
    problem = pictureBytesProblem(bytes);
    if (!problem.isEmpty())
        return failed(fileProblem(path, problem));
    return {bytes, QString()};
}

// Data has no file name to help the reader find its format, and its problems are returned without
// a path.
CoverBytes coverBytesFromData(const QByteArray& data) {
    const CoverFormat format = coverFormatOf(data);
    if (format == CoverFormat::None) {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        return convertedToJpeg(buffer);
    }
    // A JPEG must have the two-byte end marker among its last 4096 bytes; without it the picture
    // is refused as cut short.
    if (format == CoverFormat::Jpeg && !data.right(kJpegTailBytes).contains("\xFF\xD9"))
        return failed(CoverFileText::tr("the picture is cut short"));
    // The size declared in the header is checked before any decoding.
    if (const QSize size = declaredPictureSize(data); isOversizedPicture(size))
        return failed(oversizedPictureProblem(size));
    // A full decode shows that the bytes are a whole readable picture; the data is then returned
    // exactly as it came.
    if (decodeCoverPicture(data).isNull())
        return failed(CoverFileText::tr("the picture cannot be read"));
    return {data, QString()};
}
