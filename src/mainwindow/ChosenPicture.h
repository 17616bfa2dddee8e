#pragma once

#include <QByteArray>
#include <QString>

// A picture file chosen with Load Picture, as it becomes a cover. A JPEG or
// Windows bitmap is stored byte for byte, streamed from the file; another
// picture Qt reads (PNG, GIF, TIFF, WebP...) is converted to a JPEG first.
struct ChosenPicture {
    QString problem;      // the message to show when the file cannot be a cover
    QByteArray converted; // the JPEG made from another picture; empty: stream the file
    bool ok() const { return problem.isEmpty(); }
};

ChosenPicture choosePicture(const QString& path);
