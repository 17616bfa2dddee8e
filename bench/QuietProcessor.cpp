/*
 * Waits for the whole process to go quiet and returns when that quiet began. It samples the
 * process's user plus system processor time against the monotonic clock every 25 ms, handling
 * events in between. It keeps a sliding window of these samples at least a quarter second long. It
 * returns the window's first wall time once the processor time used inside the window falls below
 * a twentieth of the window's length. It returns -1 when the timeout passes first.
 */
#include "QuietProcessor.h"

#include "BenchClock.h"

#include <QEventLoop>
#include <QTimer>
#include <deque>
#include <sys/resource.h>

namespace {
constexpr int kSampleMs = 25;
constexpr qint64 kQuietWindowNs = 250'000'000;
constexpr qint64 kBusyShareDivisor = 20;

qint64 processorNs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_usec * 1000; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

struct Sample {
    qint64 wallNs, processorNs;
};

void handleEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

qint64 waitUntilProcessorQuiet(int timeoutMs) {
    const qint64 giveUpNs = monotonicNs() + qint64(timeoutMs) * 1'000'000;
    std::deque<Sample> samples{{monotonicNs(), processorNs()}};
    while (samples.back().wallNs < giveUpNs) {
        handleEventsFor(kSampleMs);
        samples.push_back({monotonicNs(), processorNs()});
        // The oldest sample is dropped while the next one still leaves a window of at least 250
        // ms, so the window is the shortest stretch of samples that reaches that length.
        while (samples.size() > 2 && samples.back().wallNs - samples[1].wallNs >= kQuietWindowNs)
            samples.pop_front();
        const Sample& first = samples.front();
        const Sample& last = samples.back();
        const qint64 wall = last.wallNs - first.wallNs;
        // For example, over 260 ms of wall time, 12 ms of processor time gives 12 * 20 = 240 <
        // 260, which counts as quiet. 13 ms gives 260, which is not below and keeps the wait
        // going.
        if (wall >= kQuietWindowNs && (last.processorNs - first.processorNs) * kBusyShareDivisor < wall)
            return first.wallNs;
    }
    return -1;
}
