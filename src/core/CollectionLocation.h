#pragma once

#include <QString>

// Where the open collection's file is and where the default covers are read.
struct CollectionLocation {
    QString databaseFile;
    QString coversFolder;
    // The folder of a program run from a folder of its own, the one folder
    // beside the executable that the program may clean up in; empty when the
    // program is installed.
    QString portableFolder;

    // A portable program folder: the collection and the covers beside the executable.
    static CollectionLocation inProgramFolder(const QString& programFolder);
};

// The places the collection may come from.
struct CollectionPlaces {
    QString programFolder;       // the folder of the executable
    QString installedDataFolder; // the supplied collection and covers of an installed program
    QString userDataFolder;      // the user's own collection of an installed program
    QString requestedFile;       // named on the command line; empty when none was

    // The places of the running executable: the installed data in ../share/reelbox
    // beside its bin folder, the user's in the application's data location.
    static CollectionPlaces forExecutable(const QString& programFolder,
                                          const QString& requestedFile);
};

struct LocationResult {
    CollectionLocation location;
    QString errorMessage; // empty when the location was found

    bool ok() const { return errorMessage.isEmpty(); }
};

// A collection file beside the executable in a folder the user can write
// makes the program portable; one in a folder the user cannot write is
// reported, never passed over. Otherwise the user's collection in the user's
// data folder is used, copied from the supplied one on first start. A
// requested file takes the collection's place and is never created.
LocationResult locateCollection(const CollectionPlaces& places);
