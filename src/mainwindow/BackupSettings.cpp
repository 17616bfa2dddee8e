#include "BackupSettings.h"

#include "BackupList.h"

#include <QSettings>

namespace BackupSettings {

int keptBackups() {
    const QSettings stored(QStringLiteral("Reelbox"), QStringLiteral("Reelbox"));
    bool number = false;
    const int kept = stored.value(QStringLiteral("backups/keep")).toInt(&number);
    return number && kept >= 1 ? kept : kDefaultBackupsKept;
}

} // namespace BackupSettings
