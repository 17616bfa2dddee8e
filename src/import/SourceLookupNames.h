#pragma once

#include <QHash>
#include <QString>

// For an Access database in the older Reelbox layout, whose Discs rows hold
// ids of its own lookup tables: those tables' names by id, by the Discs
// column they fill. None for any other file.
QHash<QString, QHash<qint64, QString>> reelboxSourceLookupNames(const QString& path);
