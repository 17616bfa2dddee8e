#pragma once

#include <QList>
#include <QString>
#include <functional>

// An optical drive as the system's device list knows it, and what it holds.
struct OpticalDrive {
    enum class Media { None, AudioCd, OtherDisc, Dvd };
    QString device; // e.g. /dev/sr0
    QString name;   // the drive's vendor and model
    Media media = Media::None;
    QString label;  // the disc's volume label, when it has one

    bool readable() const { return media == Media::Dvd; }
};

namespace OpticalDrives {

// The optical drives udev lists, with the media udev saw in them.
QList<OpticalDrive> list();

// Tests list drives of their own instead; an empty function restores udev's.
void setLister(std::function<QList<OpticalDrive>()> lister);

} // namespace OpticalDrives
