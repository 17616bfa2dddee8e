#include "CollectionDatabase.h"

#include "DetailsIndex.h"
#include "SchemaUpgrade.h"

#include <QDir>

void CollectionDatabase::openConnection(const QString& strPath) {
    strConnection = QStringLiteral("Data Source=") + QDir::toNativeSeparators(strPath) +
                    QStringLiteral(";Mode=Read|Write");
    dbConnection.open(strPath);
}

void CollectionDatabase::upgradeSchema() {
    ::upgradeSchema(dbConnection);
    addDetailsIndex(dbConnection);
}
