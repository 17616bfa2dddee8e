/*
 * Reads the monotonic clock in nanoseconds and, from /proc/self/io, the rchar total; byteTotal
 * stays -1 when no line parses.
 */
#include "BenchClock.h"

#include <cstdio>
#include <cstring>
#include <ctime>

qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 bytesReadSoFar() {
    FILE* io = std::fopen("/proc/self/io", "r");
    if (!io)
        return -1;
    char line[128];
    long long byteTotal = -1;
    while (std::fgets(line, sizeof line, io))
        if (std::sscanf(line, "rchar: %lld", &byteTotal) == 1)
            break;
    std::fclose(io);
    return byteTotal;
}
