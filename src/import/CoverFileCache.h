#pragma once

#include "CoverFile.h"

#include <QCache>
#include <QString>

// The covers an import reads from picture files, kept by path: a file that
// many rows name (a shared placeholder picture) is opened, read and checked
// once, and every row shares its bytes. A kept cover is used again only
// while the file's size, modification time and status change time are
// those it was read with, so a file replaced between two rows, or one whose
// permissions changed, is read anew. Used by one thread at a
// time.
class CoverFileCache {
public:
    explicit CoverFileCache(qint64 mostBytes = kDefaultMostBytes);
    // The file as a cover, as coverBytesFromFile gives it.
    CoverBytes coverOf(const QString& path);

private:
    static constexpr qint64 kDefaultMostBytes = 32LL * 1024 * 1024;

    // What tells one version of a file from another.
    struct FileStamp {
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const FileStamp& other) const {
            return size == other.size && modifiedNs == other.modifiedNs &&
                   changedNs == other.changedNs;
        }
    };
    struct Entry {
        FileStamp stamp;
        CoverBytes cover;
    };
    static bool stampOf(const QString& path, FileStamp& stamp);

    QCache<QString, Entry> m_entries; // costs in bytes
};
