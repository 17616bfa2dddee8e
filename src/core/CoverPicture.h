#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// The fixed area a cover is drawn in, unscaled from its top-left corner.
inline constexpr QSize kCoverAreaSize(173, 241);

// What a stored picture is, judged by its content.
enum class CoverFormat { None, Jpeg, Bitmap };
CoverFormat coverFormatOf(const QByteArray& bytes);

// The part of a JPEG or Windows bitmap that the cover area shows; a null
// image for anything else or for bytes that do not decode.
QImage decodeCoverPicture(const QByteArray& bytes);
