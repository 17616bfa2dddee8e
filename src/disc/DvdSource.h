#pragma once

#include <QString>
#include <atomic>

struct dvd_reader_s;

// A disc opened for reading its navigation files: a drive, an image, or a
// folder holding VIDEO_TS (or the VIDEO_TS folder itself).
class DvdSource {
public:
    // Nothing is opened yet; cancel, when given, is asked between reads.
    explicit DvdSource(const QString& path, const std::atomic_bool* cancel = nullptr);
    ~DvdSource();
    DvdSource(const DvdSource&) = delete;
    DvdSource& operator=(const DvdSource&) = delete;

    // Opens the disc; false leaves the reason in error().
    bool open();
    dvd_reader_s* reader() const { return m_reader; }
    QString error() const { return m_error; }
    bool isFolder() const { return m_folder; }
    // The folder that holds VIDEO_TS, for a folder.
    QString rootFolder() const { return m_root; }
    QString path() const { return m_path; }
    // The bytes of an image or a drive's disc; for a folder, of its VIDEO_TS files.
    qint64 size() const;
    bool cancelled() const { return m_cancel && m_cancel->load(); }
    // Whether the image or the drive can no longer be read from its start.
    bool gone() const;

private:
    bool openFolder(const QString& folder);
    bool openFile();

    QString m_path;
    QString m_root;
    QString m_error;
    const std::atomic_bool* m_cancel = nullptr;
    dvd_reader_s* m_reader = nullptr;
    bool m_folder = false;
};
