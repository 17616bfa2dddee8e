#pragma once

#include "StatsFigures.h"

class Connection;

// Reads every figure of the statistics window from the collection: grouped
// by the engine (the lookup charts through their indexes), a few hundred
// rows handed back at most, the pictures never read.
StatsFigures readStatsFigures(Connection& connection);
