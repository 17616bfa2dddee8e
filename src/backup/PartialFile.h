#pragma once

#include <QString>
#include <functional>

// A file written under a temporary name and locked while it is written, so
// that a stale one, left by a program killed while writing it, can be told
// from one another thread or program is writing now. Removed when dropped
// unless it was given its final name.
class PartialFile {
public:
    PartialFile() = default;
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    // Creates a new empty file "<prefix><random>" in the folder.
    bool create(const QString& folder, const QString& prefix);
    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

    bool append(const char* data, qint64 size);
    // Appends the whole content of the file at the path.
    bool appendFile(const QString& path);
    bool sync();
    // Gives the file the first free name of nameFor(1), nameFor(2)... without
    // ever replacing a file; returns the name taken, or an empty text.
    QString commitAsNew(const std::function<QString(int)>& nameFor);
    // Puts the file in place of the target, replacing it in one step.
    bool commitReplacing(const QString& target);

    // Removes the files "<prefix><random>" in the folder that nobody is
    // writing; a name with any other ending is not one of ours and stays.
    static void removeStale(const QString& folder, const QString& prefix);
    static bool isOwnName(const QString& fileName, const QString& prefix);

private:
    bool fail(const QString& message);
    void release();

    QString m_path;
    QString m_error;
    int m_handle = -1;
};

// Makes a rename or removal in the folder last through a power cut.
bool syncFolder(const QString& folder);
