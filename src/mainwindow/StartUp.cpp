#include "StartUp.h"

#include "CollectionCheck.h"
#include "CollectionLocation.h"
#include "FatalError.h"
#include "MsgBox.h"
#include "OldCollectionStartUp.h"
#include "frmMain.h"

#include <stdexcept>

std::unique_ptr<frmMain> startProgram(const CollectionLocation& location) {
    const OldCollectionOutcome old = offerOldCollectionConversion(location.databaseFile);
    if (old == OldCollectionOutcome::Failed)
        return nullptr;
    try {
        // An Access file left as it is, which SQLite would call "not a database".
        const QString access = old == OldCollectionOutcome::Converted
                                   ? QString()
                                   : accessDatabaseProblem(location.databaseFile);
        if (!access.isEmpty())
            throw std::runtime_error(access.toStdString());
        return std::make_unique<frmMain>(location);
    } catch (const std::exception& error) {
        FatalError::report(error);
        return nullptr;
    }
}

std::unique_ptr<frmMain> startProgram(const QString& programFolder) {
    return startProgram(CollectionLocation::inProgramFolder(programFolder));
}

std::unique_ptr<frmMain> startProgram(const CollectionPlaces& places) {
    const LocationResult result = locateCollection(places);
    if (result.ok())
        return startProgram(result.location);
    MsgBox::show(result.errorMessage);
    return nullptr;
}
