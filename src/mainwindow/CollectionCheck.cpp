#include "CollectionCheck.h"

#include "CollectionDatabase.h"
#include "FatalError.h"
#include "Recordset.h"

QString collectionFileProblem(const QString& strPath) {
    try {
        CollectionDatabase database;
        database.openConnection(strPath);
        database.upgradeSchema();
        database.prepareCommands();
        for (Command* command :
             {&database.cmdGenres, &database.cmdRegions, &database.cmdRatings,
              &database.cmdCaseTypes, &database.cmdCurrentLocations, &database.cmdTitles}) {
            Recordset rs = runCommand(*command);
            rs.close();
        }
    } catch (const std::exception& error) {
        return FatalError::describe(error);
    }
    return {};
}
