/*
 * Prints each figure as one "key=value" line on standard output and flushes at once, so no line
 * stays buffered when the process ends.
 */
#include "ScenarioReport.h"

#include "BenchClock.h"

#include <cstdio>

namespace ScenarioReport {

void value(const char* key, double number) {
    std::printf("%s=%.6f\n", key, number);
    std::fflush(stdout);
}

void milliseconds(const char* key, qint64 fromNs, qint64 toNs) {
    value(key, millisecondsBetween(fromNs, toNs));
}

void readyAt(qint64 ns) {
    std::printf("ready_ns=%lld\n", static_cast<long long>(ns));
    std::fflush(stdout);
}

void error(const QString& message) {
    QString line = message;
    // Keeps a message to one line: newlines become spaces.
    line.replace(u'\n', u' ');
    std::printf("error=%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace ScenarioReport
