#pragma once

#include <QString>

// The CSV catalogue of the import scenario in the data folder: a header of
// the collection's column names and the given number of rows with every
// field filled, the covers naming a small picture beside it. Written once;
// returns its path (empty when it could not be written).
QString importCsvFile(const QString& dataFolder, int rowCount);
