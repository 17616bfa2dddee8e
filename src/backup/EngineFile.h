#pragma once

#include <QtGlobal>

class PartialFile;
struct sqlite3;

// The database file read through the handle SQLite holds open. A handle of
// our own would be wrong: closing it drops every lock this program holds on
// the file, the writing connection's included (POSIX locks belong to the
// process and the file, not to the handle).
bool readEngineFile(sqlite3* db, qint64 offset, char* data, int size);
qint64 engineFileSize(sqlite3* db); // -1 when unknown
bool copyEngineFile(sqlite3* db, PartialFile& target);
