/*
 * Gives the path of the collection database file in the installed data folder worked out for the
 * running executable's folder.
 */
#include "SuppliedCollection.h"

#include "CollectionDatabase.h"
#include "CollectionLocation.h"

#include <QCoreApplication>
#include <QDir>

QString suppliedCollectionFile() {
    const CollectionPlaces places =
        CollectionPlaces::forExecutable(QCoreApplication::applicationDirPath(), QString());
    return QDir(places.installedDataFolder).filePath(CollectionDatabase::databaseFileName);
}
