#include "ScenarioReport.h"

#include "BenchClock.h"

#include <cstdio>

namespace ScenarioReport {

void value(const char* strKey, double dblValue) {
    std::printf("%s=%.6f\n", strKey, dblValue);
    std::fflush(stdout);
}

void milliseconds(const char* strKey, qint64 fromNs, qint64 toNs) {
    value(strKey, millisecondsBetween(fromNs, toNs));
}

void readyAt(qint64 ns) {
    std::printf("ready_ns=%lld\n", static_cast<long long>(ns));
    std::fflush(stdout);
}

void error(const QString& strMessage) {
    QString strLine = strMessage;
    strLine.replace(u'\n', u' ');
    std::printf("error=%s\n", strLine.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace ScenarioReport
