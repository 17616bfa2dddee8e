/*
 * Tells whether a file can be opened as a collection, as a message, or as an empty string when it
 * can. It first rules out Access databases, then opens the file, upgrades its schema and reads
 * every lookup list and the title rows. Any std::exception thrown on the way becomes FatalError's
 * description of it.
 */
#include "CollectionCheck.h"

#include "AccessFileCheck.h"
#include "CollectionDatabase.h"
#include "FatalError.h"
#include "LookupStore.h"
#include "TitleRows.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// Gives tr the context CollectionCheck for the messages below.
struct CollectionCheckText {
    Q_DECLARE_TR_FUNCTIONS(CollectionCheck)
};
} // namespace

QString accessDatabaseProblem(const QString& path) {
    // An empty answer from accessFileProblem means the file is an Access database; any problem
    // means it is not one, and nothing is reported here.
    if (!accessFileProblem(path).isEmpty())
        return QString();
    return CollectionCheckText::tr(
               "The file '%1' is an Access database, not a Reelbox collection, so it cannot be "
               "opened. To bring its DVDs into a collection, open the collection and use "
               "File > Import... on this file.")
        .arg(QDir::toNativeSeparators(path));
}

QString collectionFileProblem(const QString& path) {
    const QString access = accessDatabaseProblem(path);
    if (!access.isEmpty())
        return access;
    try {
        CollectionDatabase database;
        database.openConnection(path);
        // The schema is upgraded before any rows are read, so checking a file can also change it.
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
