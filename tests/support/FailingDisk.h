#pragma once

#include <QtGlobal>

// The file system below SQLite, as a test wants it to fail: a layer over the
// default VFS, made the default for as long as the object lives (create it
// before the collection is opened). Reads always go through.
class FailingDisk {
public:
    FailingDisk();
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    // Every write of a file is refused with this SQLite code (SQLITE_FULL,
    // SQLITE_IOERR_WRITE...) until lift().
    void refuseWrites(int resultCode);
    // Every sync is refused with this code: the writes of a transaction go
    // through and its commit fails.
    void refuseSyncs(int resultCode);
    // A journal cannot be made, as in a folder made read-only.
    void refuseJournals();
    void lift();
    int refusedWrites() const; // writes refused since the last lift()
};

// A disk that is full for every other file the program writes (exports,
// reports): while the object lives, no file of the process grows past
// `room` bytes. A write beyond it is refused with EFBIG, as a full disk
// refuses it with ENOSPC; one that crosses it is cut short there. It holds
// for every file of the process, SQLite's and temporary ones included, so
// keep it around the write under test alone.
class FullDisk {
public:
    explicit FullDisk(qint64 room = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};
