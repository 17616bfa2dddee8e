#include "AboutVersion.h"

QString aboutVersionText() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(REELBOX_VERSION_MAJOR)
        .arg(REELBOX_VERSION_MINOR)
        .arg(REELBOX_VERSION_PATCH);
}
