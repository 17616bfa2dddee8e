#pragma once

#include <QString>

// Where a system-information program is looked for, in this order:
// first a desktop entry whose Exec key names the program to start, then a
// folder that must hold the program file itself.
struct SystemInfoPlaces {
    QString desktopEntry;
    QString programFolder;
    QString programFile;

    // KDE's Info Center as the desktop registers it, then the System
    // Profiler (hardinfo) where Debian installs it.
    static SystemInfoPlaces standard();

    // The places the About box uses; tests put their own in.
    static SystemInfoPlaces current();
    static void setCurrent(const SystemInfoPlaces& places);
};

// The program a desktop entry's Exec key names, made a full path when it is
// found on the search path. False when the entry or its key cannot be read.
bool readDesktopEntryProgram(const QString& entryPath, QString& program);
