#include "CollectionCheck.h"

#include "CollectionDatabase.h"
#include "FatalError.h"
#include "LookupStore.h"
#include "TitleRows.h"

QString collectionFileProblem(const QString& path) {
    try {
        CollectionDatabase database;
        database.openConnection(path);
        database.upgradeSchema();
        for (Lookup lookup : {Lookup::Genre, Lookup::Region, Lookup::Rating, Lookup::CaseType,
                              Lookup::CurrentLocation})
            readLookupRows(database.dbConnection, lookup);
        readTitleRows(database.dbConnection, nullptr);
    } catch (const std::exception& error) {
        return FatalError::describe(error);
    }
    return {};
}
