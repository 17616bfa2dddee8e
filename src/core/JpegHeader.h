#pragma once

#include <QByteArray>

// Whether a JPEG's markers, read up to its first scan, describe a picture
// Qt's JPEG reader takes without asking it: one frame (baseline, extended
// or progressive) of 8-bit samples with a width, a height and 1, 3 or 4
// components, well-formed tables and a scan of the frame's components.
// False says only that this quick look cannot tell; the reader decides then.
bool jpegHeaderIsSound(const QByteArray& bytes);
