#pragma once

#include <QString>
#include <functional>

struct sqlite3;

// Called with the pages copied so far and the pages of the source.
using CopyProgress = std::function<void(int copied, int total)>;

struct CopyOutcome {
    bool ok = false;
    QString message;
    int pageCount = 0; // pages in the finished copy
};

// Copies the source database into the empty file at the target path with
// SQLite's online backup, a few megabytes at a time: between two steps the
// source is not locked, so a writer waits at most one step. The target is
// written without journal, sync or locks (nobody else knows it yet); the
// caller syncs it.
CopyOutcome copyOnline(sqlite3* source, const QString& targetPath, const CopyProgress& progress);
