#pragma once

#include <QString>

// The supplied collection (lookup rows, no DVDs) that a new collection is
// copied from: the installed data folder of the running executable.
QString suppliedCollectionFile();
