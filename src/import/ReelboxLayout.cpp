/*
 * Describes the older Access layout and checks a database against it. The layout has five lookup
 * tables, each with an id and a name column, and a Discs table that must hold every disc field
 * except a few optional ones. missingParts names what is absent, hasReelboxLayout reports it, and
 * readReelboxLookup turns one lookup table into id and name entries.
 */
#include "ReelboxLayout.h"

#include "DiscColumns.h"

const QVector<ReelboxLookupTable>& reelboxLookupTables() {
    static const QVector<ReelboxLookupTable> tables = {
        {"Genres", "lngGenre", "strGenre"},
        {"Regions", "lngRegion", "strRegion"},
        {"Ratings", "lngRating", "strRating"},
        {"Case Types", "lngCaseType", "strCaseType"},
        {"Current Locations", "lngCurrentLocation", "strCurrentLocation"},
    };
    return tables;
}

namespace {
// Discs columns whose absence still leaves the layout acceptable.
const QStringList kOptionalColumns = {"binFrontImage", "binBackImage", "memSummary"};

QStringList columnNames(AccessDatabase& database, const QString& table) {
    AccessTableReader reader;
    QStringList names;
    if (reader.open(database, table))
        for (const AccessColumn& column : reader.columns())
            names.append(column.name);
    return names;
}

QStringList missingParts(AccessDatabase& database) {
    QStringList tables;
    for (const AccessTableInfo& table : database.tables())
        tables.append(table.name);
    QStringList missing;
    if (!tables.contains(QStringLiteral("Discs")))
        missing.append(QStringLiteral("Discs"));
    for (const ReelboxLookupTable& lookup : reelboxLookupTables())
        if (!tables.contains(lookup.table))
            missing.append(lookup.table);
    // Columns are checked only once every table is present, since a missing Discs would otherwise
    // list each of its columns too. A missing column is reported as "Discs." followed by its name.
    if (!missing.isEmpty())
        return missing;
    const QStringList present = columnNames(database, QStringLiteral("Discs"));
    for (const DiscField& field : discFields())
        if (!present.contains(field.column) && !kOptionalColumns.contains(field.column))
            missing.append(QStringLiteral("Discs.") + field.column);
    return missing;
}
} // namespace

bool hasReelboxLayout(AccessDatabase& database, QStringList* missing) {
    const QStringList parts = missingParts(database);
    if (missing)
        *missing = parts;
    return parts.isEmpty();
}

QVector<LookupEntry> readReelboxLookup(AccessDatabase& database, const ReelboxLookupTable& table) {
    const AccessTable rows = readAccessTable(database, table.table);
    int idColumn = -1, nameColumn = -1;
    for (int i = 0; i < rows.columns.size(); ++i) {
        if (rows.columns.at(i).name == table.idColumn)
            idColumn = i;
        if (rows.columns.at(i).name == table.nameColumn)
            nameColumn = i;
    }
    QVector<LookupEntry> entries;
    // A table lacking either named column yields no entries. Each id is read as a 64-bit integer
    // and cut to qint32.
    if (idColumn < 0 || nameColumn < 0)
        return entries;
    for (const QVariantList& row : rows.rows)
        entries.append({qint32(row.at(idColumn).toLongLong()), row.at(nameColumn).toString()});
    return entries;
}
