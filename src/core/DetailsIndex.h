#pragma once

class Connection;

// The statement of the index that holds every column the details list
// shows, so that listing every DVD reads the index rather than the table,
// whose rows share their pages with the pictures.
extern const char* const kDetailsIndexSql;

// Adds that index to a collection made before it existed. It only makes the
// list faster: when another program holds the file, or it cannot be
// written, the file is left as it is and the list reads the table.
void addDetailsIndex(Connection& connection);
