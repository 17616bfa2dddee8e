#include "CoverFileCache.h"

#include <QFile>
#include <sys/stat.h>

CoverFileCache::CoverFileCache(qint64 mostBytes) : m_entries(mostBytes) {}

CoverBytes CoverFileCache::coverOf(const QString& path) {
    FileStamp stamp;
    if (!stampOf(path, stamp)) // missing or unreadable: said by the usual check
        return coverBytesFromFile(path);
    if (const Entry* entry = m_entries.object(path); entry && entry->stamp == stamp)
        return entry->cover;
    // Stamped before the read: a file changed meanwhile is read again next time.
    auto* entry = new Entry{stamp, coverBytesFromFile(path)};
    const CoverBytes cover = entry->cover;
    m_entries.insert(path, entry, qMax<qint64>(1, cover.bytes.size()));
    return cover;
}

// One look at the file's entry, without opening it.
bool CoverFileCache::stampOf(const QString& path, FileStamp& stamp) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    stamp.size = info.st_size;
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return true;
}
