#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct BenchOptions {
    QString dataFolder;
    QList<int> sizes{1000, 10000, 100000};
    int runCount = 3;
    QStringList onlyScenarios; // empty: all of them
};

// Generates (or reuses) the collections, runs every scenario in processes of
// its own, and prints the tables. The exit status is non-zero when a
// scenario failed.
int runBench(const BenchOptions& options);
