#pragma once

#include "Command.h"
#include "Connection.h"

#include <QString>

// The collection file, its one connection and the ten stored commands.
class CollectionDatabase {
public:
    static inline const QString strDatabaseFileName = QStringLiteral("Reelbox.mdb");

    Connection dbConnection;
    QString strConnection;

    Command cmdTitles, cmdAllDiscs, cmdSorted, cmdByID, cmdDiscByID;
    Command cmdGenres, cmdRegions, cmdRatings, cmdCaseTypes, cmdCurrentLocations;

    void openConnection(const QString& strProgramFolder);
    void addOLEField();
    void prepareCommands();
};
