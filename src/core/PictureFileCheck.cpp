#include "PictureFileCheck.h"

#include "CoverPicture.h"
#include "JpegHeader.h"
#include "PictureLimits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {
constexpr qint64 kHeaderBytes = 64;
constexpr qint64 kTailBytes = 4096;
// A cover file is read whole and stored in the DVD's row beside the other
// cover; far beyond any scanned cover, a file would strain both.
constexpr qint64 kMostPictureBytes = 256LL * 1024 * 1024;

// A JPEG ends with its end-of-image marker; one cut short lacks it, and the
// decoder would quietly fill the missing part with grey.
bool jpegIsComplete(QFile& file) {
    const qint64 start = qMax<qint64>(0, file.size() - kTailBytes);
    if (!file.seek(start))
        return false;
    const bool complete = file.read(kTailBytes).contains("\xFF\xD9");
    file.seek(0);
    return complete;
}

// The context of this file's texts in the translations.
struct PictureFileCheckText {
    Q_DECLARE_TR_FUNCTIONS(PictureFileCheck)
};

bool hasPictureSize(const QSize& size) {
    return size.isValid() && !size.isEmpty();
}

QString unreadableProblem(const QImageReader& reader) {
    return PictureFileCheckText::tr("the picture in it cannot be read (%1)")
        .arg(reader.errorString());
}
} // namespace

QString pictureFileAccessProblem(const QString& path) {
    QFile file(path);
    qint64 size = 0;
    return openPictureFile(file, size);
}

// The size comes from the one look at the file's entry: each call of the
// open file's size() would ask the system again.
QString openPictureFile(QFile& file, qint64& size) {
    const QFileInfo info(file.fileName());
    if (!info.exists())
        return PictureFileCheckText::tr("the file does not exist");
    if (!info.isFile())
        return PictureFileCheckText::tr("it is not a file");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return PictureFileCheckText::tr("the file cannot be read (%1)").arg(file.errorString());
    if (info.size() == 0)
        return PictureFileCheckText::tr("the file is empty");
    if (info.size() > kMostPictureBytes)
        return PictureFileCheckText::tr("the file is too large for a cover (more than %1 MB)")
            .arg(kMostPictureBytes >> 20);
    size = info.size();
    return QString();
}

QString pictureFileProblem(const QString& path) {
    const QString accessProblem = pictureFileAccessProblem(path);
    if (!accessProblem.isEmpty())
        return accessProblem;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PictureFileCheckText::tr("the file cannot be read (%1)").arg(file.errorString());
    const CoverFormat format = coverFormatOf(file.peek(kHeaderBytes));
    if (format == CoverFormat::None)
        return PictureFileCheckText::tr("it is not a JPEG or bitmap picture");
    if (format == CoverFormat::Jpeg && !jpegIsComplete(file))
        return PictureFileCheckText::tr("the picture in it cannot be read (the file is cut short)");
    limitPictureDecoding();
    QImageReader reader(&file, format == CoverFormat::Jpeg ? "jpeg" : "bmp");
    const QSize size = reader.size();
    if (!hasPictureSize(size))
        return PictureFileCheckText::tr("the picture in it cannot be read");
    if (isOversizedPicture(size))
        return oversizedPictureProblem(size);
    if (reader.supportsOption(QImageIOHandler::ClipRect))
        reader.setClipRect(QRect(QPoint(0, 0), size.boundedTo(kCoverAreaSize)));
    if (reader.read().isNull())
        return unreadableProblem(reader);
    return QString();
}

QString pictureBytesProblem(const QByteArray& bytes) {
    const CoverFormat format = coverFormatOf(bytes);
    if (format == CoverFormat::None)
        return PictureFileCheckText::tr("it is not a JPEG or bitmap picture");
    if (format == CoverFormat::Jpeg && !bytes.right(kTailBytes).contains("\xFF\xD9"))
        return PictureFileCheckText::tr("the picture in it cannot be read (the file is cut short)");
    // Qt's reader looks for its plugin anew each time it is made.
    QSize size;
    if (format == CoverFormat::Jpeg && jpegHeaderIsSound(bytes, &size))
        return isOversizedPicture(size) ? oversizedPictureProblem(size) : QString();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    limitPictureDecoding();
    QImageReader reader(&buffer, format == CoverFormat::Jpeg ? "jpeg" : "bmp");
    size = reader.size();
    if (!hasPictureSize(size))
        return PictureFileCheckText::tr("the picture in it cannot be read");
    if (isOversizedPicture(size))
        return oversizedPictureProblem(size);
    if (format == CoverFormat::Bitmap && reader.read().isNull())
        return unreadableProblem(reader);
    return QString();
}
