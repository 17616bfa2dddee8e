/*
 * An AccessFormat that claims only Access files in the older collection layout and always reads
 * their Discs table.
 */
#include "CollectionFormat.h"

#include "AccessFileCheck.h"
#include "ReelboxLayout.h"

bool CollectionFormat::canRead(const QString& path) const {
    if (!accessFileProblem(path).isEmpty())
        return false;
    AccessDatabase database;
    return database.open(path) && hasReelboxLayout(database);
}

bool CollectionFormat::open(const ImportSourceSettings& settings) {
    // The caller's table choice is replaced by Discs.
    ImportSourceSettings discs = settings;
    discs.table = QStringLiteral("Discs");
    return AccessFormat::open(discs);
}
