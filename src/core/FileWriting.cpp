#include "FileWriting.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// EINVAL and ENOTSUP: the file cannot be synced, not a failed write.
QString syncDescriptor(int descriptor) {
    if (::fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP)
        return {};
    return systemReason(errno);
}
} // namespace

QString writeAll(QFileDevice& file, const QByteArray& bytes) {
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return file.errorString();
        written += count;
    }
    return {};
}

QString syncToDisk(QFileDevice& file) {
    if (!file.flush())
        return file.errorString();
    return syncDescriptor(file.handle());
}

QString syncToDisk(const QString& path) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return systemReason(errno);
    const QString reason = syncDescriptor(descriptor);
    ::close(descriptor);
    return reason;
}

// Unbuffered, each write reaches the system at once and its failure is seen
// there: QSaveFile would otherwise commit a file whose buffered bytes were
// refused on the way out.
QString saveWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    QString reason = writeAll(file, bytes);
    if (reason.isEmpty())
        reason = syncToDisk(file);
    // Left uncommitted, the temporary file is removed with the object.
    if (!reason.isEmpty())
        return reason;
    return file.commit() ? QString() : file.errorString();
}
