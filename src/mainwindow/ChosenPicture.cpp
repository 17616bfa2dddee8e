/*
 * Decides how a chosen file becomes a cover. A failed access check returns a message. A JPEG or
 * bitmap returns no bytes, with a message only if its check fails, so the caller streams the file.
 * Anything else goes through coverBytesFromFile, whose bytes become the converted JPEG.
 */
#include "ChosenPicture.h"

#include "CoverFile.h"
#include "CoverPicture.h"
#include "PictureFileCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
constexpr qint64 kHeaderBytes = 64;

QString notStored(const QString& path, const QString& reason) {
    return QCoreApplication::translate("ChosenPicture", "The picture \"%1\" was not stored: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool isJpegOrBitmap(const QString& path) {
    // Only the first 64 bytes are peeked; a file that cannot be opened counts as neither format
    // and goes down the conversion path.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) &&
           coverFormatOf(file.peek(kHeaderBytes)) != CoverFormat::None;
}
} // namespace

ChosenPicture choosePicture(const QString& path) {
    const QString accessProblem = pictureFileAccessProblem(path);
    if (!accessProblem.isEmpty())
        return {notStored(path, accessProblem), QByteArray()};
    if (isJpegOrBitmap(path)) {
        const QString problem = pictureFileProblem(path);
        return {problem.isEmpty() ? QString() : notStored(path, problem), QByteArray()};
    }
    const CoverBytes cover = coverBytesFromFile(path);
    // The converter's problem text gets its closing full stop here.
    return {cover.ok() ? QString() : cover.problem + u'.', cover.bytes};
}
