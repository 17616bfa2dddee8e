/*
 * Reads and writes the kept-backup count in the user's Qt settings, where a missing, non-numeric
 * or below-one value such as "0" or "abc" reads as kDefaultBackupsKept.
 */
#include "BackupSettings.h"

#include "BackupList.h"

#include <QSettings>

namespace {
const QString kKeepKey = QStringLiteral("backups/keep");

QSettings stored() {
    return QSettings(QStringLiteral("Reelbox"), QStringLiteral("Reelbox"));
}
} // namespace

namespace BackupSettings {

int keptBackups() {
    bool number = false;
    const int kept = stored().value(kKeepKey).toInt(&number);
    return number && kept >= 1 ? kept : kDefaultBackupsKept;
}

void setKeptBackups(int count) {
    stored().setValue(kKeepKey, count);
}

} // namespace BackupSettings
