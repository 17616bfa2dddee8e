#pragma once

class Connection;

// The statements of the indexes the statistics group by: the case type, the
// current location, the review (with the running time and the cost), the
// movie year and the date of purchase (with the cost). Each holds what its
// count reads, in the order of its groups, so that counting reads a small
// index in order rather than the table, whose rows share their pages with
// the pictures, and sorts nothing.
extern const char* const kStatsIndexesSql;

bool hasStatsIndexes(Connection& connection);
// Adds those indexes to a collection made before they existed. They only
// make the statistics faster: when another program holds the file, or it
// cannot be written, the file is left as it is and the counts read the table.
void addStatsIndexes(Connection& connection);
