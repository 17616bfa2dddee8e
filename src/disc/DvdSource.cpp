/*
 * Opens a drive, an image file or a DVD-Video folder as a libdvdread reader, and works out its
 * size and whether it can still be read. open() checks that the path exists, then goes down the
 * folder path or the file path; each stores a message in m_error when it fails. The folder path
 * finds the VIDEO_TS folder and points m_path at it, so size() and gone() later work on that
 * folder rather than on the folder chosen. The reader, once opened, is closed by the destructor;
 * size() and gone() open the path again on each call and do not use the reader.
 */
#include "DvdSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dvdread/dvd_reader.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// libdvdread's own messages (the missing CSS library, each failed read) say
// nothing the program's messages do not.
void ignoreLog(void*, dvd_logger_level_t, const char*, va_list) {}
// Handed to each DVDOpen2 call so that libdvdread's log lines go to ignoreLog and are dropped.
const dvd_logger_cb quietLog{ignoreLog};

QString tr(const char* text) { return QCoreApplication::translate("DvdSource", text); }

// The VIDEO_TS folder inside a folder, whatever the case of its name.
QString videoFolderIn(const QString& folder) {
    const QDir dir(folder);
    // The name is matched without regard to case and the first match wins; an empty result means
    // no such folder.
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (entry.compare(QLatin1String("VIDEO_TS"), Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

DvdSource::DvdSource(const QString& path, const std::atomic_bool* cancel) : m_path(path), m_cancel(cancel) {}

DvdSource::~DvdSource() {
    if (m_reader)
        DVDClose(m_reader);
}

bool DvdSource::open() {
    const QFileInfo info(m_path);
    if (!info.exists()) {
        m_error = tr("\"%1\" does not exist.").arg(shown(m_path));
        return false;
    }
    return info.isDir() ? openFolder(info.absoluteFilePath()) : openFile();
}

bool DvdSource::openFolder(const QString& folder) {
    m_folder = true;
    m_root = folder;
    QString video = videoFolderIn(folder);
    // A folder with no VIDEO_TS inside it is still taken when it is itself named VIDEO_TS; the
    // root is then its parent, so choosing /media/x/VIDEO_TS gives the root /media/x.
    if (video.isEmpty() && QFileInfo(folder).fileName().compare(QLatin1String("VIDEO_TS"), Qt::CaseInsensitive) == 0) {
        video = folder;
        m_root = QFileInfo(folder).absolutePath();
    }
    if (video.isEmpty()) {
        m_error = tr("The folder \"%1\" holds no VIDEO_TS folder: it is not a DVD-Video folder.").arg(shown(folder));
        return false;
    }
    // From here on m_path is the VIDEO_TS folder, which is what size() adds up and what gone()
    // looks for.
    m_path = video;
    m_reader = DVDOpen2(this, &quietLog, QFile::encodeName(video).constData());
    if (!m_reader)
        m_error = tr("The folder \"%1\" cannot be read as a DVD.").arg(shown(video));
    return m_reader != nullptr;
}

bool DvdSource::openFile() {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = tr("\"%1\" cannot be read: %2").arg(shown(m_path), file.errorString());
        return false;
    }
    // m_folder is still false here, so size() seeks to the end of m_path; an empty image, or a
    // drive whose seek gives 0, stops here with its own message before libdvdread is tried.
    if (size() == 0) {
        m_error = tr("\"%1\" cannot be read as a DVD: it is empty.").arg(shown(m_path));
        return false;
    }
    m_reader = DVDOpen2(this, &quietLog, QFile::encodeName(m_path).constData());
    if (!m_reader)
        m_error = tr("\"%1\" cannot be read as a DVD.").arg(shown(m_path));
    return m_reader != nullptr;
}

qint64 DvdSource::size() const {
    if (!m_folder) {
        // A drive's size is found by seeking to its end; its status says 0.
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return 0;
        const off_t end = ::lseek(fd, 0, SEEK_END);
        ::close(fd);
        // A failed seek counts as size 0, the same as an empty file.
        return end < 0 ? 0 : qint64(end);
    }
    qint64 total = 0;
    // Only files directly inside VIDEO_TS are counted; subfolders add nothing.
    for (const QFileInfo& file : QDir(m_path).entryInfoList(QDir::Files))
        total += file.size();
    return total;
}

bool DvdSource::gone() const {
    if (m_folder)
        return !QFileInfo(m_path).isDir();
    QFile file(m_path);
    char first;
    // A drive whose disc was taken out fails here either at the open or at the one-byte read, and
    // both count as gone.
    return !file.open(QIODevice::ReadOnly) || file.read(&first, 1) != 1;
}
