/*
 * Creates the user's collection file either by copying a supplied file byte for byte or by laying
 * out a new one. In both cases it writes into a QTemporaryFile in the target's folder and renames
 * it into place only when complete. Each helper returns an empty string on success or a reason for
 * failure. The two public functions turn a reason into a translated message naming the target.
 */
#include "SuppliedCollectionCopy.h"

#include "Connection.h"
#include "DbError.h"
#include "Schema.h"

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
    // Reads in 64 KiB chunks; a read of 0 bytes is the end of the source, and a short write is
    // reported with the target's error.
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
    // flush only hands Qt's buffer to the system; fsync asks for the bytes to be on disk before
    // the rename makes the file visible under its final name.
    if (::fsync(file.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

// Renaming never replaces an existing file; the temporary one is removed
// on destruction unless it became the target.
QString renameTo(QTemporaryFile& temporary, const QString& targetFile) {
    // Auto-removal is off during the rename so a successful rename is not followed by deletion of
    // the renamed file; it is turned back on when the rename fails so the temporary goes away.
    temporary.setAutoRemove(false);
    if (temporary.rename(targetFile))
        return {};
    temporary.setAutoRemove(true);
    return temporary.errorString();
}

// Stops at the first failure, and renames only after both the copy and the write to disk worked.
QString fillAndRename(QFile& source, QTemporaryFile& temporary, const QString& targetFile) {
    QString reason = copyBytes(source, temporary);
    if (reason.isEmpty())
        reason = writeToDisk(temporary);
    if (!reason.isEmpty())
        return reason;
    return renameTo(temporary, targetFile);
}

QString layOutAndRename(QTemporaryFile& temporary, const QString& targetFile) {
    try {
        // The layout is written by name into the already opened temporary file; a DbError becomes
        // its description, leaving the temporary to be removed.
        layOutNewCollection(temporary.fileName());
    } catch (const DbError& error) {
        return error.description();
    }
    return renameTo(temporary, targetFile);
}

QString folderProblem(const QFileInfo& target) {
    // mkpath also succeeds when the folder already exists.
    if (QDir().mkpath(target.absolutePath()))
        return {};
    return SuppliedCollectionCopyText::tr("Could not create the folder %1 for your collection.")
        .arg(native(target.absolutePath()));
}

QString creationFailure(const QFileInfo& target, const QString& reason) {
    return SuppliedCollectionCopyText::tr("Could not create your collection %1: %2")
        .arg(native(target.absoluteFilePath()), reason);
}
} // namespace

QString copySuppliedCollection(const QString& suppliedFile, const QString& targetFile) {
    const QFileInfo target(targetFile);
    if (const QString problem = folderProblem(target); !problem.isEmpty())
        return problem;
    QFile source(suppliedFile);
    if (!source.open(QIODevice::ReadOnly))
        return SuppliedCollectionCopyText::tr("Could not read the supplied collection %1: %2")
            .arg(native(suppliedFile), source.errorString());
    // The XXXXXX is replaced by unique characters; the file sits in the target's folder so the
    // rename stays inside one folder.
    QTemporaryFile temporary(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    QString reason = temporary.open() ? fillAndRename(source, temporary, target.absoluteFilePath())
                                      : temporary.errorString();
    return reason.isEmpty() ? QString() : creationFailure(target, reason);
}

QString makeNewCollection(const QString& targetFile) {
    const QFileInfo target(targetFile);
    // The journal's name is checked before any folder is created, so a refused name leaves nothing
    // behind.
    if (const QString problem = Connection::journalNameProblem(targetFile); !problem.isEmpty())
        return problem;
    if (const QString problem = folderProblem(target); !problem.isEmpty())
        return problem;
    // A short name of its own: its journal's name must fit the folder too.
    QTemporaryFile temporary(target.absoluteDir().filePath(QStringLiteral(".Reelbox-XXXXXX")));
    const QString reason = temporary.open()
                               ? layOutAndRename(temporary, target.absoluteFilePath())
                               : temporary.errorString();
    return reason.isEmpty() ? QString() : creationFailure(target, reason);
}
