#pragma once

#include "CollectionGenerator.h"

#include <QList>
#include <QMap>
#include <QString>

// The runs of one scenario on one collection: the median of each figure and
// the highest peak memory.
struct ScenarioResult {
    bool wasMeasured = false; // false: not built yet, or every run failed
    QString errorText;
    QMap<QString, double> figures;
    double peakMB = 0;

    double figure(const char* keyText) const {
        return figures.value(QString::fromLatin1(keyText), -1);
    }
};

struct SizeResults {
    CollectionFacts facts;
    QMap<QString, ScenarioResult> scenarios;

    const ScenarioResult result(const char* scenarioName) const {
        return scenarios.value(QString::fromLatin1(scenarioName));
    }
};

// The tables, as Markdown on the standard output: each figure beside its
// floor and the ratio, with peak memory, per size; then the goals.
void printResults(const QList<SizeResults>& sizes);
