/*
 * Takes a collection's signature through SQLite's own file handle and keeps the signature of the
 * newest backup in a small JSON state file in the backup folder. read gathers the size, the
 * modification time and the change counter, save writes them with the backup's file name, and load
 * gives them back to be compared with a fresh read.
 */
#include "CollectionSignature.h"

#include "EngineFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QtEndian>

namespace {
// The four bytes of SQLite's file change counter in the database header.
constexpr int kChangeCounterOffset = 24;
const QString kBackup = QStringLiteral("backup");
const QString kCounter = QStringLiteral("changeCounter");
const QString kSize = QStringLiteral("size");
const QString kModified = QStringLiteral("modifiedMs");
} // namespace

std::optional<CollectionSignature> CollectionSignature::read(sqlite3* db,
                                                             const QString& collectionPath) {
    CollectionSignature signature;
    signature.size = engineFileSize(db);
    if (signature.size < 0)
        return std::nullopt;
    signature.modifiedMs = QFileInfo(collectionPath).lastModified().toMSecsSinceEpoch();
    char counter[4] = {};
    // A file shorter than 28 bytes has no counter to read, so the buffer stays zero and the
    // signature's counter is 0.
    if (signature.size >= kChangeCounterOffset + 4 &&
        !readEngineFile(db, kChangeCounterOffset, counter, 4))
        return std::nullopt;
    // The header stores the counter big-endian.
    signature.changeCounter = qFromBigEndian<quint32>(counter);
    return signature;
}

bool BackupRecord::save(const QString& stateFile) const {
    const QJsonObject object{{kBackup, backupName},
                             {kCounter, qint64(signature.changeCounter)},
                             {kSize, signature.size},
                             {kModified, signature.modifiedMs}};
    // QSaveFile writes a temporary file and commit() puts it in place, so a failed save leaves the
    // old record whole.
    QSaveFile file(stateFile);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(object).toJson()) >= 0 &&
           file.commit();
}

std::optional<BackupRecord> BackupRecord::load(const QString& stateFile) {
    QFile file(stateFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Text that is not a JSON object gives an empty object, which then fails the key check.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    if (!object.contains(kBackup) || !object.contains(kCounter) || !object.contains(kSize) ||
        !object.contains(kModified))
        return std::nullopt;
    BackupRecord record;
    record.backupName = object.value(kBackup).toString();
    record.signature.changeCounter = quint32(object.value(kCounter).toInteger());
    record.signature.size = object.value(kSize).toInteger();
    record.signature.modifiedMs = object.value(kModified).toInteger();
    return record;
}
