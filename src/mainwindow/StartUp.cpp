#include "StartUp.h"

#include "CollectionLocation.h"
#include "FatalError.h"
#include "MsgBox.h"
#include "OldCollectionStartUp.h"
#include "frmMain.h"

std::unique_ptr<frmMain> startProgram(const CollectionLocation& location) {
    if (offerOldCollectionConversion(location.databaseFile) == OldCollectionOutcome::Failed)
        return nullptr;
    try {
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
