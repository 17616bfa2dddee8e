/*
 * Builds, from a Reelbox-layout Access file, each lookup table's names by id, keyed by the Discs
 * column that holds those ids. Any file that fails to open or lacks that layout gives an empty
 * hash.
 */
#include "SourceLookupNames.h"

#include "ReelboxLayout.h"

QHash<QString, QHash<qint64, QString>> reelboxSourceLookupNames(const QString& path) {
    QHash<QString, QHash<qint64, QString>> names;
    AccessDatabase database;
    if (!database.open(path) || !hasReelboxLayout(database))
        return names;
    for (const ReelboxLookupTable& table : reelboxLookupTables()) {
        // This makes an entry for every table, even one with no rows.
        QHash<qint64, QString>& byId = names[table.idColumn];
        for (const LookupEntry& entry : readReelboxLookup(database, table))
            byId.insert(entry.id, entry.name);
    }
    return names;
}
