#pragma once

#include "Connection.h"
#include "DiscStore.h"

#include <QString>

// The collection file, its one connection and the store of its DVDs.
class CollectionDatabase {
public:
    static inline const QString databaseFileName = QStringLiteral("Reelbox.mdb");

    Connection dbConnection;
    QString connectionString;
    DiscStore discStore{dbConnection};

    void openConnection(const QString& path);
    // Brings an older file to the newest schema; refuses a newer one.
    void upgradeSchema();
};
