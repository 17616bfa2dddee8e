#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The names of a collection's backups: "Reelbox 2026-12-16 10.48.42.mdb" in
// their folder, with " (2)", " (3)"... for a second backup within the same
// second. A collection path alone keeps its backups in "Backups" beside it.
class BackupNames {
public:
    struct Stamp {
        QDateTime taken;
        int sequence = 1;
    };

    BackupNames(const QString& collectionPath); // NOLINT: a path alone is the common case
    BackupNames(const QString& collectionPath, const QString& folder);

    QString collectionPath() const { return m_collectionPath; }
    QString folder() const;
    QString fileName(const QDateTime& taken, int sequence) const;
    // The time and sequence of a complete backup's name; nothing for other files.
    std::optional<Stamp> parse(const QString& fileName) const;

    // Temporary files: a backup being written in the backup folder, a restored
    // copy being put in place beside the collection.
    QString partialPrefix() const;
    QString restorePrefix() const;
    QString restoreFolder() const; // beside the file the collection's path leads to
    QString stateFile() const;
    // The file the collection's path leads to, through any symbolic links:
    // where a restored copy is put, so that a link stays a link.
    QString linkTarget() const;

private:
    QString m_collectionPath;
    QString m_folder;
    QString m_baseName;
    QString m_suffix;
};
