/*
 * Lists optical drives by asking udev for block devices marked ID_CDROM=1, and turns each device
 * that has a device node into an OpticalDrive, with its name, media kind and label taken from udev
 * properties. A lister set with setLister replaces the udev query completely until an empty
 * function is set again.
 */
#include "OpticalDrives.h"

#include <libudev.h>

namespace {

// A function-local static, so one lister is shared by every call; it is empty until setLister
// fills it.
std::function<QList<OpticalDrive>()>& lister() {
    static std::function<QList<OpticalDrive>()> current;
    return current;
}

QString property(udev_device* device, const char* name) {
    return QString::fromUtf8(udev_device_get_property_value(device, name));
}

// The checks run in order: no media gives None; any DVD flag gives Dvd; audio tracks with no data
// track give AudioCd; everything else gives OtherDisc. For example, a CD with 10 audio tracks and
// 1 data track is OtherDisc.
OpticalDrive::Media media(udev_device* device) {
    if (property(device, "ID_CDROM_MEDIA") != QLatin1String("1"))
        return OpticalDrive::Media::None;
    if (property(device, "ID_CDROM_MEDIA_DVD") == QLatin1String("1") || property(device, "ID_CDROM_MEDIA_DVD_R") == QLatin1String("1")
        || property(device, "ID_CDROM_MEDIA_DVD_PLUS_R") == QLatin1String("1"))
        return OpticalDrive::Media::Dvd;
    if (property(device, "ID_CDROM_MEDIA_TRACK_COUNT_AUDIO").toInt() > 0
        && property(device, "ID_CDROM_MEDIA_TRACK_COUNT_DATA").toInt() == 0)
        return OpticalDrive::Media::AudioCd;
    return OpticalDrive::Media::OtherDisc;
}

OpticalDrive drive(udev_device* device) {
    OpticalDrive result;
    result.device = QString::fromUtf8(udev_device_get_devnode(device));
    QString name = property(device, "ID_VENDOR") + QLatin1Char(' ') + property(device, "ID_MODEL");
    // "Vendor" and "DVD_RW_Drive" become "Vendor DVD RW Drive"; when both properties are missing,
    // simplified() trims the lone space and leaves an empty name.
    result.name = name.replace(QLatin1Char('_'), QLatin1Char(' ')).simplified();
    result.media = media(device);
    result.label = property(device, "ID_FS_LABEL");
    return result;
}

QList<OpticalDrive> udevDrives() {
    QList<OpticalDrive> drives;
    udev* context = udev_new();
    // Without a udev context the list is simply empty, with no error reported.
    if (!context)
        return drives;
    udev_enumerate* enumerate = udev_enumerate_new(context);
    udev_enumerate_add_match_subsystem(enumerate, "block");
    udev_enumerate_add_match_property(enumerate, "ID_CDROM", "1");
    udev_enumerate_scan_devices(enumerate);
    udev_list_entry* entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate)) {
        if (udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry))) {
            // Devices without a device node are skipped, because their device path would be empty.
            if (udev_device_get_devnode(device))
                drives << drive(device);
            udev_device_unref(device);
        }
    }
    // Each device was unreferenced inside the loop; only the enumeration and the context remain to
    // be released.
    udev_enumerate_unref(enumerate);
    udev_unref(context);
    return drives;
}

} // namespace

namespace OpticalDrives {

// A lister set by a test replaces the udev query on every call.
QList<OpticalDrive> list() { return lister() ? lister()() : udevDrives(); }

void setLister(std::function<QList<OpticalDrive>()> newLister) { lister() = std::move(newLister); }

} // namespace OpticalDrives
