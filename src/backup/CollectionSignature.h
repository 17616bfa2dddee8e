#pragma once

#include <QString>
#include <optional>

struct sqlite3;

// What tells one state of the collection file from another without reading it
// whole: SQLite's file change counter (raised by every transaction that
// changes the file), the size, and the modification time, which catches a file
// replaced by another program's copy whose counter happens to match.
struct CollectionSignature {
    quint32 changeCounter = 0;
    qint64 size = 0;
    qint64 modifiedMs = 0;

    bool operator==(const CollectionSignature& other) const {
        return changeCounter == other.changeCounter && size == other.size &&
               modifiedMs == other.modifiedMs;
    }
    bool operator!=(const CollectionSignature& other) const { return !(*this == other); }

    // Read through the connection's own handle of the file (see EngineFile.h).
    static std::optional<CollectionSignature> read(sqlite3* db, const QString& collectionPath);
};

// The signature of the collection when its newest backup was taken, kept in a
// small file in the backup folder.
struct BackupRecord {
    QString backupName;
    CollectionSignature signature;

    bool save(const QString& stateFile) const;
    static std::optional<BackupRecord> load(const QString& stateFile);
};
