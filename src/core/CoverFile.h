#pragma once

#include <QByteArray>
#include <QString>

// Bytes to store as a cover, or why there are none.
struct CoverBytes {
    QByteArray bytes;
    QString problem; // empty when the bytes are good
    bool ok() const { return problem.isEmpty(); }
};

// A picture file as a cover: a JPEG or Windows bitmap byte for byte, any
// other picture Qt reads (PNG, GIF...) converted to a JPEG of its own size
// at high quality. The problem names the file and the reason.
CoverBytes coverBytesFromFile(const QString& path);
// The same for a picture already in memory (one taken from an imported catalogue).
CoverBytes coverBytesFromData(const QByteArray& data);
