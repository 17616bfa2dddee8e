#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Why a chosen picture file cannot become a cover; empty when it can.
// The file must exist, be readable, be neither empty nor larger than 256 MB,
// and be a JPEG or Windows bitmap that decodes and is no larger than a
// cover may be (PictureLimits.h).
QString pictureFileProblem(const QString& path);

// The part of the check that looks at the file alone: it exists, is a file,
// can be read, and is neither empty nor larger than 256 MB.
QString pictureFileAccessProblem(const QString& path);
// The same check, leaving the file open for reading and its size in size
// when it passes.
QString openPictureFile(QFile& file, qint64& size);

// Why the bytes of a picture file cannot be stored as a cover as they are;
// empty when they can. Unlike pictureFileProblem, a JPEG is judged by its
// header (see jpegHeaderIsSound, else Qt's reader reads the header) and its
// end-of-image marker without decoding its pixels (its declared size
// within PictureLimits.h's), which
// keeps an import of many covers quick; a bitmap is still decoded, as its
// reader alone notices missing pixel rows.
QString pictureBytesProblem(const QByteArray& bytes);
