/*
 * Fills the list from OpticalDrives::list(), one item per drive, and stores each drive's device
 * path in the UserRole data. Drives that are not readable are disabled and cannot be selected.
 * refill() makes the first enabled row current, and chosenDevice() returns that row's device only
 * while the row is enabled and selected.
 */
#include "DiscSourceList.h"

#include "OpticalDrives.h"

namespace {

QString mediaText(const OpticalDrive& drive) {
    using Media = OpticalDrive::Media;
    switch (drive.media) {
    case Media::None: return DiscSourceList::tr("no disc");
    case Media::AudioCd: return DiscSourceList::tr("an audio CD");
    case Media::OtherDisc: return DiscSourceList::tr("not a DVD");
    // A DVD is shown by its volume label when it has one.
    case Media::Dvd: return drive.label.isEmpty() ? DiscSourceList::tr("a DVD") : drive.label;
    }
    return {};
}

} // namespace

DiscSourceList::DiscSourceList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("lstDrives"));
    setAccessibleName(tr("Drives"));
}

void DiscSourceList::refill() {
    clear();
    for (const OpticalDrive& drive : OpticalDrives::list()) {
        // For example, the name "Vendor DVD RW" on "/dev/sr0" holding an unlabelled DVD is listed
        // as "Vendor DVD RW (/dev/sr0): a DVD".
        const QString name = drive.name.isEmpty() ? drive.device : drive.name + QStringLiteral(" (") + drive.device + QLatin1Char(')');
        auto* item = new QListWidgetItem(tr("%1: %2").arg(name, mediaText(drive)), this);
        item->setData(Qt::UserRole, drive.device);
        if (!drive.readable())
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
    // When no row is enabled, no row is made current, so chosenDevice() stays empty and Read stays
    // disabled.
    for (int row = 0; row < count(); ++row)
        if (item(row)->flags() & Qt::ItemIsEnabled) {
            setCurrentRow(row);
            break;
        }
}

QString DiscSourceList::chosenDevice() const {
    const QListWidgetItem* chosen = currentItem();
    // The item must be enabled and selected, not only current, before its device is given.
    return chosen && (chosen->flags() & Qt::ItemIsEnabled) && chosen->isSelected() ? chosen->data(Qt::UserRole).toString()
                                                                                   : QString();
}
