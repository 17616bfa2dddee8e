#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// The fixed area a cover is drawn in, unscaled from its top-left corner.
inline constexpr QSize kCoverAreaSize(173, 241);

// What a stored picture is, judged by its content.
enum class CoverFormat { None, Jpeg, Bitmap };
CoverFormat coverFormatOf(const QByteArray& bytes);

// The size the header of a JPEG or Windows bitmap declares, without
// decoding it; an invalid size for anything else.
QSize declaredPictureSize(const QByteArray& bytes);

// The part of a JPEG or Windows bitmap that the cover area shows; a null
// image for anything else, for bytes that do not decode, and for a picture
// larger than a cover may be (see PictureLimits.h), which is not decoded.
QImage decodeCoverPicture(const QByteArray& bytes);
