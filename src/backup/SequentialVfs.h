#pragma once

// SQLite file systems for a copy that runs from the first page to the last.
// SQLite reads and writes one page per call; these gather the calls into
// 64 KB ones. Registered on first use.

// For the source: reads 64 KB ahead, and forgets what it read whenever a
// lock is taken or given back, since the file may change in between.
const char* sequentialReadVfs();

// For the target: gathers the writes that follow each other, and takes no
// locks (the target is new and nobody else knows it).
const char* sequentialWriteVfs();
