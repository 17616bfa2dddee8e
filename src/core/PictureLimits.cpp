#include "PictureLimits.h"

#include <QCoreApplication>
#include <QImageReader>

namespace {
// The context of this file's texts in the translations.
struct PictureLimitsText {
    Q_DECLARE_TR_FUNCTIONS(PictureLimits)
};

// Four bytes a pixel, in whole megabytes.
constexpr int kMostDecodedMegabytes =
    int((qint64(kMostPictureSide) * kMostPictureSide * 4 + (1 << 20) - 1) >> 20);
} // namespace

bool isOversizedPicture(const QSize& size) {
    return size.width() > kMostPictureSide || size.height() > kMostPictureSide;
}

QString oversizedPictureProblem(const QSize& size) {
    return PictureLimitsText::tr("the picture is %1 x %2 pixels, and a cover can be at most %3 "
                                 "pixels wide and high")
        .arg(size.width())
        .arg(size.height())
        .arg(kMostPictureSide);
}

void limitPictureDecoding() {
    QImageReader::setAllocationLimit(kMostDecodedMegabytes);
}
