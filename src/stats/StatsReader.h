#pragma once

#include "StatsFigures.h"

class Connection;

#include <QStringList>

// The figures read by one query each: the totals with the reviews, each
// lookup list's chart, the movie years with their decades, the purchases.
enum StatsPart : int {
    ReviewPart = 1 << 0,
    GenrePart = 1 << 1,
    RegionPart = 1 << 2,
    RatingPart = 1 << 3,
    CaseTypePart = 1 << 4,
    LocationPart = 1 << 5,
    MovieYearPart = 1 << 6,
    PurchasePart = 1 << 7,
    AllStatsParts = (1 << 8) - 1,
};

// Reads every figure of the statistics window from the collection: grouped
// by the engine through the indexes, a few hundred rows handed back at
// most, the pictures never read.
StatsFigures readStatsFigures(Connection& connection);
// Reads the parts again into figures read before.
void rereadStatsParts(Connection& connection, StatsFigures& figures, int parts);
// The parts a change of these columns of Discs can change (0: none, a title say).
int statsPartsOfColumns(const QStringList& columns);
