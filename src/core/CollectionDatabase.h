#pragma once

#include "Command.h"
#include "Connection.h"

#include <QString>

// The collection file, its one connection and its stored commands.
class CollectionDatabase {
public:
    static inline const QString strDatabaseFileName = QStringLiteral("Reelbox.mdb");

    Connection dbConnection;
    QString strConnection;

    Command cmdTitles, cmdAllDiscs, cmdSorted, cmdByID, cmdDiscByID;
    Command cmdGenres, cmdRegions, cmdRatings, cmdCaseTypes, cmdCurrentLocations;
    // The last row of cmdByID alone: the newest DVD, found at the end of the
    // id index instead of in a snapshot of every id.
    Command cmdLatestByID;

    void openConnection(const QString& strPath);
    // Brings an older file to the newest schema; refuses a newer one.
    void upgradeSchema();
    void prepareCommands();
};
