#include "BackupSettings.h"

#include "BackupList.h"

#include <QSettings>

namespace BackupSettings {

int keptBackups() {
    const QSettings stored(QStringLiteral("Reelbox"), QStringLiteral("Reelbox"));
    bool blnNumber = false;
    const int intKept = stored.value(QStringLiteral("backups/keep")).toInt(&blnNumber);
    return blnNumber && intKept >= 1 ? intKept : kDefaultBackupsKept;
}

} // namespace BackupSettings
