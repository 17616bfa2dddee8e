/*
 * Formats the About box's version line from the release's three version numbers, through
 * translation.
 */
#include "AboutVersion.h"

#include <QCoreApplication>

QString aboutVersionText() {
    return QCoreApplication::translate("AboutDialog", "Version %1.%2.%3")
        .arg(REELBOX_VERSION_MAJOR)
        .arg(REELBOX_VERSION_MINOR)
        .arg(REELBOX_VERSION_PATCH);
}
