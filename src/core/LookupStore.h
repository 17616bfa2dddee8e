#pragma once

#include <QString>
#include <QVector>

class Connection;

// The five lists a DVD's lookup ids point into.
enum class Lookup { Genre, Region, Rating, CaseType, CurrentLocation };

struct LookupTable {
    QString table, idColumn, nameColumn;
};
const LookupTable& lookupTable(Lookup lookup);

struct LookupRow {
    qint32 id = 0;
    QString name;
};

// Every row of a lookup table, ordered by id.
QVector<LookupRow> readLookupRows(Connection& connection, Lookup lookup);
