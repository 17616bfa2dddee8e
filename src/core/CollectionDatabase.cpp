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

void CollectionDatabase::prepareCommands() {
    const struct {
        Command* command;
        const char* text;
    } commands[] = {
        {&cmdTitles, "SELECT Discs.lngID,Discs.strTitle from Discs ORDER BY Discs.strTitle"},
        {&cmdAllDiscs, "SELECT * from Discs ORDER BY Discs.strTitle"},
        {&cmdSorted, nullptr},
        {&cmdByID, "SELECT Discs.lngID,Discs.strTitle from Discs ORDER BY Discs.lngID"},
        {&cmdLatestByID,
         "SELECT Discs.lngID,Discs.strTitle from Discs ORDER BY Discs.lngID DESC LIMIT 1"},
        {&cmdDiscByID, "PARAMETERS ID Text; SELECT * from Discs where Discs.lngID =ID"},
        {&cmdGenres, "SELECT * from Genres ORDER BY Genres.lngGenre"},
        {&cmdRegions, "SELECT * from Regions ORDER BY Regions.lngRegion"},
        {&cmdRatings, "SELECT * from Ratings ORDER BY Ratings.lngRating"},
        {&cmdCaseTypes, "SELECT * from `Case Types` ORDER BY `Case Types`.lngCaseType"},
        {&cmdCurrentLocations,
         "SELECT * from `Current Locations` ORDER BY `Current Locations`.lngCurrentLocation"},
    };
    for (const auto& entry : commands) {
        entry.command->activeConnection = &dbConnection;
        entry.command->commandType = CommandType::Text;
        if (entry.text)
            entry.command->commandText = QString::fromUtf8(entry.text);
        entry.command->refreshParameters();
    }
}
