#pragma once

#include <QByteArray>
#include <QSize>

// Whether libjpeg, reading a JPEG's markers up to its first scan, finds a
// picture Qt's JPEG reader takes, without asking that reader (which looks
// for its plugin anew each time): one frame of 8-bit samples with a width, a
// height and 1, 3 or 4 components, sound tables and scan, no warning. False
// says only that this quick look cannot tell; the reader decides then. When
// sound, the size the frame declares goes to declaredSize if given.
bool jpegHeaderIsSound(const QByteArray& bytes, QSize* declaredSize = nullptr);
