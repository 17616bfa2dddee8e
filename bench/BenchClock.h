#pragma once

#include <QtGlobal>

// Nanoseconds of the system-wide monotonic clock, comparable between the
// bench and the processes it starts.
qint64 monotonicNs();

inline double millisecondsBetween(qint64 fromNs, qint64 toNs) {
    return double(toNs - fromNs) / 1e6;
}

// The bytes this process has read through read-like calls so far ("rchar"
// of /proc/self/io); -1 when the kernel does not tell.
qint64 bytesReadSoFar();
