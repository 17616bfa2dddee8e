#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The names of a collection's backups: "Reelbox 2026-12-16 10.48.42.mdb" in the
// folder "Backups" beside "Reelbox.mdb", with " (2)", " (3)"... for a second
// backup within the same second.
class BackupNames {
public:
    struct Stamp {
        QDateTime taken;
        int sequence = 1;
    };

    explicit BackupNames(const QString& collectionPath);

    QString collectionPath() const { return m_collectionPath; }
    QString folder() const;
    QString fileName(const QDateTime& taken, int sequence) const;
    // The time and sequence of a complete backup's name; nothing for other files.
    std::optional<Stamp> parse(const QString& fileName) const;

    // Temporary files: a backup being written in the backup folder, a restored
    // copy being put in place beside the collection.
    QString partialPrefix() const;
    QString restorePrefix() const;
    QString stateFile() const;

private:
    QString m_collectionPath;
    QString m_baseName;
    QString m_suffix;
};
