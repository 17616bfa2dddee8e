#include "CollectionLocation.h"

#include "CollectionDatabase.h"
#include "SuppliedCollectionCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString collectionIn(const QString& folder) {
    return QDir(folder).filePath(CollectionDatabase::databaseFileName);
}

bool isPortable(const QString& programFolder) {
    return QFileInfo::exists(collectionIn(programFolder)) && QFileInfo(programFolder).isWritable();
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

LocationResult locateCollection(const CollectionPlaces& places) {
    CollectionLocation location = isPortable(places.programFolder)
                                      ? CollectionLocation::inProgramFolder(places.programFolder)
                                      : installedLocation(places);
    if (!places.requestedFile.isEmpty()) {
        location.databaseFile = QFileInfo(places.requestedFile).absoluteFilePath();
        return {location, {}};
    }
    if (!location.portableFolder.isEmpty())
        return {location, {}};
    if (places.userDataFolder.isEmpty())
        return {location,
                QCoreApplication::translate("CollectionLocation",
                                            "Could not find a data folder for your collection.")};
    if (QFileInfo::exists(location.databaseFile))
        return {location, {}};
    return {location, copySuppliedCollection(collectionIn(places.installedDataFolder),
                                             location.databaseFile)};
}
