/*
 * Opens the collection's one connection, keeping a connection string for its path, and brings an
 * opened file's schema up to date.
 */
#include "CollectionDatabase.h"

#include "DetailsIndex.h"
#include "SchemaUpgrade.h"

#include <QDir>

void CollectionDatabase::openConnection(const QString& path) {
    connectionString = QStringLiteral("Data Source=") + QDir::toNativeSeparators(path) +
                       QStringLiteral(";Mode=Read|Write");
    dbConnection.open(path);
}

void CollectionDatabase::upgradeSchema() {
    ::upgradeSchema(dbConnection);
    addDetailsIndex(dbConnection);
}
