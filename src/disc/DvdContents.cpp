/*
 * Looks at a disc's root for entries other than the DVD-Video folders. It lists a directory
 * directly, or uses libcdio's ISO 9660 reader for an image or a drive. It also reads an ISO
 * volume's declared size. Each image is opened, read and closed within one call.
 */
#include "DvdContents.h"

#include "DvdSource.h"

#include <QDir>
#include <QFile>
#include <cdio/iso9660.h>

namespace {

bool isOwnEntry(const QString& name) {
    // ISO 9660 names may carry a ';' version suffix, so "VIDEO_TS;1" compares as VIDEO_TS. The dot
    // entries are skipped for listings that include them.
    const QString plain = name.section(QLatin1Char(';'), 0, 0);
    return plain == QLatin1String(".") || plain == QLatin1String("..")
        || plain.compare(QLatin1String("VIDEO_TS"), Qt::CaseInsensitive) == 0
        || plain.compare(QLatin1String("AUDIO_TS"), Qt::CaseInsensitive) == 0;
}

bool folderHasOtherFiles(const QString& root) {
    const QStringList entries = QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(entries.begin(), entries.end(), [](const QString& entry) { return !isOwnEntry(entry); });
}

bool imageHasOtherFiles(const QString& path) {
    // An image that cannot be opened counts as holding no other files.
    iso9660_t* image = iso9660_open_ext(QFile::encodeName(path).constData(), ISO_EXTENSION_ALL);
    if (!image)
        return false;
    bool other = false;
    if (CdioISO9660FileList_t* entries = iso9660_ifs_readdir(image, "/")) {
        CdioListNode_t* node;
        _CDIO_LIST_FOREACH(node, entries) {
            const auto* entry = static_cast<const iso9660_stat_t*>(_cdio_list_node_data(node));
            if (!isOwnEntry(QString::fromUtf8(entry->filename)))
                other = true;
        }
        iso9660_filelist_free(entries);
    }
    iso9660_close(image);
    return other;
}

} // namespace

bool hasOtherFiles(const DvdSource& source) {
    if (source.isFolder())
        return folderHasOtherFiles(source.rootFolder());
    if (source.path().isEmpty())
        return false;
    return imageHasOtherFiles(source.path());
}

qint64 declaredVolumeBytes(const QString& path) {
    iso9660_t* image = iso9660_open_ext(QFile::encodeName(path).constData(), ISO_EXTENSION_NONE);
    if (!image)
        return 0;
    iso9660_pvd_t pvd;
    const qint64 blocks = iso9660_ifs_read_pvd(image, &pvd) ? iso9660_get_pvd_space_size(&pvd) : 0;
    iso9660_close(image);
    // The volume's size is a count of ISO blocks; the result is 0 when the descriptor cannot be
    // read.
    return blocks > 0 ? blocks * ISO_BLOCKSIZE : 0;
}
