#pragma once

#include <QDateTime>
#include <QString>

// What the backup functions give back. A failure the user can recover from is
// a value with its message, already translated.

struct BackupResult {
    bool ok = false;
    QString message;    // why there is no backup, or what went wrong after it was made
    QString backupPath; // the complete backup, when ok
    // Nothing was written: the collection is as it was when its newest
    // backup, backupPath, was taken.
    bool unchanged = false;
    // Made of a collection known to be damaged: the newest backup that
    // passes the check, kept whatever its age; empty when none does.
    bool ofDamaged = false;
    QString soundBackupPath;
};

struct RestoreResult {
    bool ok = false;
    QString message;        // why the collection was left as it was
    QString keptBackupPath; // the collection as it was before the restore
};

struct DamageCheckResult {
    bool checked = false;     // false: the file could not be read to check it (see message)
    bool damaged = false;     // the check found damage
    QString message;          // what the check reported
    QString newestGoodBackup; // when damaged: the newest backup that passes the full check
};

struct BackupInfo {
    QString path;
    QDateTime taken;
    qint64 discCount = -1; // -1: the backup could not be read
    qint64 size = 0;       // bytes
};
