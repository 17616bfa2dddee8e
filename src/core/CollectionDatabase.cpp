#include "CollectionDatabase.h"

#include "DbError.h"

#include <QDir>
#include <sqlite3.h>

void CollectionDatabase::openConnection(const QString& strPath) {
    strConnection = QStringLiteral("Data Source=") + QDir::toNativeSeparators(strPath) +
                    QStringLiteral(";Mode=Read|Write");
    dbConnection.open(strPath);
}

// Collections made before covers and summaries existed lack the last three columns.
void CollectionDatabase::addOLEField() {
    Command table;
    table.activeConnection = &dbConnection;
    table.commandType = CommandType::Table;
    table.commandText = QStringLiteral("Discs");
    sqlite3_stmt* stmt = dbConnection.prepare(table.sqliteText());
    bool blnFound = false;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
        if (QString::fromUtf8(sqlite3_column_name(stmt, i)) == QLatin1String("binFrontImage"))
            blnFound = true;
    sqlite3_finalize(stmt);
    if (blnFound)
        return;
    dbConnection.execute(QStringLiteral("ALTER TABLE Discs ADD binFrontImage OLEOBJECT"));
    dbConnection.execute(QStringLiteral("ALTER TABLE Discs ADD binBackImage OLEOBJECT"));
    dbConnection.execute(QStringLiteral("ALTER TABLE Discs ADD memSummary LONGTEXT"));
    dbConnection.execute(QStringLiteral("UPDATE Discs SET memSummary=") + QChar(39) + QChar(39) +
                         QStringLiteral(",binFrontImage=NULL,binBackImage=NULL;"));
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
