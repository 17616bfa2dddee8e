/*
 * Decides which collection file to open and which folder the covers are read from. A collection
 * file beside the executable, in a folder that can be written, makes the location portable;
 * otherwise the user's file in the user's data folder is used. A file named on the command line
 * replaces only the database path. Otherwise locateCollection reports a collection beside the
 * program that cannot be written or a missing data folder, and on first start copies the supplied
 * collection into place.
 */
#include "CollectionLocation.h"

#include "CollectionDatabase.h"
#include "SuppliedCollectionCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString collectionIn(const QString& folder) {
    return QDir(folder).filePath(CollectionDatabase::databaseFileName);
}

// root may write anywhere, so the permission bits are what say "read-only" here.
bool isWritableFolder(const QString& folder) {
    // A failed stat counts as not writable, and both the mode's write bits and access() must allow
    // writing.
    struct stat st {};
    const QByteArray native = QFile::encodeName(folder);
    return ::stat(native.constData(), &st) == 0 && (st.st_mode & 0222) != 0 &&
           ::access(native.constData(), W_OK) == 0;
}

bool isPortable(const QString& programFolder) {
    return QFileInfo::exists(collectionIn(programFolder)) && isWritableFolder(programFolder);
}

// A collection beside the program in a folder the user cannot write is the
// user's, and is not silently passed over for another.
QString unusablePortableCollection(const QString& programFolder) {
    // Empty means there is nothing to report: either no collection sits beside the program, or it
    // sits in a writable folder, where isPortable has already chosen it.
    const QString file = collectionIn(programFolder);
    if (!QFileInfo::exists(file) || isWritableFolder(programFolder))
        return {};
    return QCoreApplication::translate(
               "CollectionLocation",
               "Your collection %1 is beside the program, in a folder you cannot write. Reelbox "
               "writes every change to the collection and keeps a journal file beside it, so it "
               "cannot use it there. Make the folder writable, or copy the program folder to a "
               "place you can write, then start Reelbox again.")
        .arg(QDir::toNativeSeparators(file));
}

CollectionLocation installedLocation(const CollectionPlaces& places) {
    return {collectionIn(places.userDataFolder), places.installedDataFolder, QString()};
}
} // namespace

CollectionLocation CollectionLocation::inProgramFolder(const QString& programFolder) {
    return {collectionIn(programFolder), programFolder, programFolder};
}

CollectionPlaces CollectionPlaces::forExecutable(const QString& programFolder,
                                                 const QString& requestedFile) {
    return {programFolder,
            QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(REELBOX_DATA_FROM_BIN))),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), requestedFile};
}

// Example: with requestedFile 'my.mdb' and a portable program folder, the covers and
// portableFolder stay the program folder, and only databaseFile becomes the absolute path of
// 'my.mdb'. Nothing is checked or copied.
LocationResult locateCollection(const CollectionPlaces& places) {
    CollectionLocation location = isPortable(places.programFolder)
                                      ? CollectionLocation::inProgramFolder(places.programFolder)
                                      : installedLocation(places);
    if (!places.requestedFile.isEmpty()) {
        location.databaseFile = QFileInfo(places.requestedFile).absoluteFilePath();
        return {location, {}};
    }
    // A portable location needs neither the user's data folder nor a copy of the supplied
    // collection.
    if (!location.portableFolder.isEmpty())
        return {location, {}};
    if (const QString problem = unusablePortableCollection(places.programFolder);
        !problem.isEmpty())
        return {location, problem};
    if (places.userDataFolder.isEmpty())
        return {location,
                QCoreApplication::translate("CollectionLocation",
                                            "Could not find a data folder for your collection.")};
    // The user's own file already exists, so the supplied collection is never copied over it.
    if (QFileInfo::exists(location.databaseFile))
        return {location, {}};
    // The copy's result becomes the error message, so the location counts as found only when the
    // copy gives back an empty text.
    return {location, copySuppliedCollection(collectionIn(places.installedDataFolder),
                                             location.databaseFile)};
}
