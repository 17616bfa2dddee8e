#pragma once

#include <QString>

// Opens the file on a connection of its own as start-up would, reads its
// lookup tables and its titles, and closes it again. Returns the message
// start-up gives for a file that is not a usable collection (missing, not a
// database, read-only, locked, without a table, an Access database...),
// empty for a usable one.
QString collectionFileProblem(const QString& path);

// The message for an Access database given as a collection: it is not one,
// and File > Import... reads its DVDs. Empty for any other file.
QString accessDatabaseProblem(const QString& path);
