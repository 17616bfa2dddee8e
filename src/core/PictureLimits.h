#pragma once

#include <QSize>
#include <QString>

// The largest picture a cover may be, in pixels a side: far beyond any
// scanned cover, and small enough that decoding one stays within memory. A
// picture declaring more is refused before any of it is decoded; a few
// kilobytes of JPEG can declare 60000 x 60000 pixels.
inline constexpr int kMostPictureSide = 10000;

bool isOversizedPicture(const QSize& size);
// Why such a picture is refused, naming its size.
QString oversizedPictureProblem(const QSize& size);

// Holds Qt's image readers to the memory of the largest picture allowed, so
// that no reader allocates for a picture whose size it learns only while
// decoding. Call before making a reader.
void limitPictureDecoding();
