#pragma once

// The name of an SQLite file system for the backup's target: it gathers the
// page-sized writes of a copy that runs from the first page to the last into
// writes of a megabyte, and takes no locks (the target is new and nobody else
// knows it). Registered on first use.
const char* sequentialWriteVfs();
