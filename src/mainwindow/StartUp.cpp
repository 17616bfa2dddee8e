#include "StartUp.h"

#include "BackupCommands.h"
#include "CollectionCheck.h"
#include "CollectionLocation.h"
#include "DamagedStartUp.h"
#include "FatalError.h"
#include "MsgBox.h"
#include "OldCollectionStartUp.h"
#include "WindowSettings.h"
#include "MainWindow.h"

#include <stdexcept>

namespace {
std::unique_ptr<MainWindow> openWindow(const CollectionLocation& location) {
    try {
        return std::make_unique<MainWindow>(location);
    } catch (const std::exception& error) {
        FatalError::report(error);
        return nullptr;
    }
}
} // namespace

// A damaged file is refused as any unusable one, unless the user takes the
// newest sound backup in its place; declined, the program ends as before.
std::unique_ptr<MainWindow> startProgram(const CollectionLocation& location) {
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
        return std::make_unique<MainWindow>(location);
    } catch (const std::exception& error) {
        switch (offerBackupOfDamaged(location, FatalError::describe(error))) {
        case DamagedStartUpOutcome::Restored:
            return openWindow(location);
        case DamagedStartUpOutcome::NotOffered:
            FatalError::report(error);
            return nullptr;
        case DamagedStartUpOutcome::Declined: // the question named the refusal
        case DamagedStartUpOutcome::Failed:
            return nullptr;
        }
        return nullptr;
    }
}

std::unique_ptr<MainWindow> startProgram(const QString& programFolder) {
    return startProgram(CollectionLocation::inProgramFolder(programFolder));
}

std::unique_ptr<MainWindow> startProgram(const CollectionPlaces& places) {
    const LocationResult result = locateCollection(places);
    if (result.ok())
        return startProgram(result.location);
    MsgBox::show(result.errorMessage);
    return nullptr;
}

void showProgram(MainWindow& window) {
    WindowSettings::placeWindow(window);
    window.show();
    WindowSettings::keepOnScreen(window);
    backupCommands(window).checkOnceStartedUp();
}
