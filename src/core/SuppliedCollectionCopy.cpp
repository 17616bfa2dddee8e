#include "SuppliedCollectionCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
// The context of this file's texts in the translations.
struct SuppliedCollectionCopyText {
    Q_DECLARE_TR_FUNCTIONS(SuppliedCollectionCopy)
};

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The reason the copy failed; empty when every byte was written.
QString copyBytes(QFile& source, QFile& target) {
    char buffer[64 * 1024];
    for (;;) {
        const qint64 count = source.read(buffer, sizeof buffer);
        if (count < 0)
            return source.errorString();
        if (count == 0)
            return {};
        if (target.write(buffer, count) != count)
            return target.errorString();
    }
}

QString writeToDisk(QFile& file) {
    if (!file.flush())
        return file.errorString();
    if (::fsync(file.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

QString fillAndRename(QFile& source, QTemporaryFile& temporary, const QString& targetFile) {
    QString reason = copyBytes(source, temporary);
    if (reason.isEmpty())
        reason = writeToDisk(temporary);
    if (!reason.isEmpty())
        return reason;
    // Renaming never replaces an existing file; the temporary one is removed
    // on destruction unless it became the target.
    temporary.setAutoRemove(false);
    if (temporary.rename(targetFile))
        return {};
    temporary.setAutoRemove(true);
    return temporary.errorString();
}
} // namespace

QString copySuppliedCollection(const QString& suppliedFile, const QString& targetFile) {
    const QFileInfo target(targetFile);
    if (!QDir().mkpath(target.absolutePath()))
        return SuppliedCollectionCopyText::tr("Could not create the folder %1 for your collection.")
            .arg(native(target.absolutePath()));
    QFile source(suppliedFile);
    if (!source.open(QIODevice::ReadOnly))
        return SuppliedCollectionCopyText::tr("Could not read the supplied collection %1: %2")
            .arg(native(suppliedFile), source.errorString());
    QTemporaryFile temporary(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    QString reason = temporary.open() ? fillAndRename(source, temporary, target.absoluteFilePath())
                                      : temporary.errorString();
    if (reason.isEmpty())
        return {};
    return SuppliedCollectionCopyText::tr("Could not create your collection %1: %2")
        .arg(native(target.absoluteFilePath()), reason);
}
