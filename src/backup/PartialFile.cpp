/*
 * Creates a file named "<prefix><random>" with O_EXCL and holds an flock() on it while it is
 * written. The file then gets its final name through a rename that either never replaces a file or
 * replaces one in one step. removeStale relies on the lock: a file it can lock is one nobody is
 * writing, and it removes that file while holding the lock. The destructor removes the file until
 * a commit closes its handle.
 */
#include "PartialFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kMaxSequence = 1000;
constexpr int kCopyChunk = 1 << 20;

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A rename that fails when the target exists; link() where the file system has
// no such rename.
bool renameNoReplace(const QByteArray& from, const QByteArray& to) {
    // RENAME_NOREPLACE fails with EEXIST when the target exists; EINVAL or ENOSYS mean the file
    // system or the kernel lacks the flag.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // link() also fails with EEXIST on an existing target, so the fallback keeps the no-replace
    // rule. For a moment both names lead to the file.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

// The lock tells a file being written from a stale one: flock() locks belong to
// one open file, so a second open in the same program sees them too. The file
// is removed while locked, so its writer cannot take it up meanwhile.
void removeIfStale(const QString& path) {
    const QByteArray name = native(path);
    // O_NOFOLLOW skips symbolic links, and only regular files are considered.
    const int handle = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return;
    struct stat file = {};
    // The non-blocking lock succeeds only if no other open file holds a lock on it.
    if (::fstat(handle, &file) == 0 && S_ISREG(file.st_mode) &&
        ::flock(handle, LOCK_EX | LOCK_NB) == 0)
        ::unlink(name.constData());
    ::close(handle);
}

// A cleaner may have taken a new file for stale between open() and flock():
// it is ours only if the name still leads to the file we locked.
bool stillNamed(int handle, const QByteArray& name) {
    struct stat opened = {};
    struct stat named = {};
    // Inode and device together identify the file. If a cleaner unlinks the file and someone else
    // creates the name again, the pair differs.
    return ::fstat(handle, &opened) == 0 && ::stat(name.constData(), &named) == 0 &&
           opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
}
} // namespace

PartialFile::~PartialFile() {
    // m_handle is open only before a commit, so only a file without its final name is removed.
    if (m_handle >= 0)
        ::unlink(native(m_path).constData());
    release();
}

void PartialFile::release() {
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
}

// The message names the file (%1) and the system's reason (%2).
bool PartialFile::fail(const QString& message) {
    m_error = message.arg(QDir::toNativeSeparators(m_path), systemError());
    return false;
}

bool PartialFile::create(const QString& folder, const QString& prefix) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        // 64 random bits in base 36 take at most 13 characters, which isOwnName relies on.
        m_path =
            folder + u'/' + prefix + QString::number(QRandomGenerator::global()->generate64(), 36);
        const QByteArray name = native(m_path);
        m_handle = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (m_handle < 0) {
            // When a file with this name exists, a fresh random name is tried; any other error
            // ends the attempt at once.
            if (errno == EEXIST)
                continue;
            return fail(QCoreApplication::translate("Backup", "Could not create '%1': %2"));
        }
        if (::flock(m_handle, LOCK_EX | LOCK_NB) == 0 && stillNamed(m_handle, name))
            return true;
        // Either the file could not be locked as ours or its name now leads elsewhere. The handle
        // is closed and another name is tried.
        release();
    }
    return fail(QCoreApplication::translate("Backup", "Could not create '%1': %2"));
}

bool PartialFile::append(const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(m_handle, data, size_t(size));
        // A write cut by a signal is retried, and a short write carries on from where it stopped.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(QCoreApplication::translate("Backup", "Could not write '%1': %2"));
        data += written;
        size -= written;
    }
    return true;
}

bool PartialFile::appendFile(const QString& path) {
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        m_error = QCoreApplication::translate("Backup", "Could not read '%1': %2")
                      .arg(path, source.errorString());
        return false;
    }
    QByteArray buffer(kCopyChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = source.read(buffer.data(), buffer.size());
        if (got == 0)
            return true;
        if (got < 0) {
            m_error = QCoreApplication::translate("Backup", "Could not read '%1': %2")
                          .arg(path, source.errorString());
            return false;
        }
        if (!append(buffer.constData(), got))
            return false;
    }
}

bool PartialFile::sync() {
    if (::fsync(m_handle) != 0)
        return fail(QCoreApplication::translate("Backup", "Could not write '%1': %2"));
    return true;
}

QString PartialFile::commitAsNew(const std::function<QString(int)>& nameFor) {
    // For example, when nameFor(1) is taken and nameFor(2) is free, the file gets nameFor(2). Only
    // EEXIST moves on to the next number, up to 1000.
    for (int sequence = 1; sequence <= kMaxSequence; ++sequence) {
        const QString target = nameFor(sequence);
        if (renameNoReplace(native(m_path), native(target))) {
            m_path = target;
            // Closing the handle keeps the destructor from removing the file under its final name.
            release();
            return target;
        }
        if (errno != EEXIST)
            break;
    }
    fail(QCoreApplication::translate("Backup", "Could not name '%1': %2"));
    return QString();
}

bool PartialFile::commitReplacing(const QString& target) {
    if (::rename(native(m_path).constData(), native(target).constData()) != 0)
        return fail(QCoreApplication::translate("Backup", "Could not rename '%1': %2"));
    m_path = target;
    release();
    return true;
}

void PartialFile::removeStale(const QString& folder, const QString& prefix) {
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (isOwnName(name, prefix))
            removeIfStale(dir.filePath(name));
    }
}

// The random ending is create()'s: a 64-bit number in base 36.
bool PartialFile::isOwnName(const QString& fileName, const QString& prefix) {
    // For example, with prefix "b-", "b-3k9z" matches, while "b-3K9Z" and "b-3k9z.db" are left
    // alone.
    static const QRegularExpression ending(QStringLiteral("^[0-9a-z]{1,13}$"));
    return fileName.startsWith(prefix) && ending.match(fileName.mid(prefix.size())).hasMatch();
}

bool syncFolder(const QString& folder) {
    // An fsync on the folder itself is what makes its renames and removals durable.
    const int handle = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}
