#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// One run of a scenario in a process of its own (this same program started
// again with the scenario's arguments, on the offscreen platform).
struct ChildResult {
    bool succeeded = false;
    QMap<QString, double> figures; // what it reported, plus "from_spawn_ms"
    QString errorText;             // its own report, or how it ended
    double peakMB = 0;             // its peak resident memory
};

// With stderrFile empty, the child writes straight to the bench's own
// output and error streams, and nothing is read back.
ChildResult runChild(const QStringList& arguments, const QString& stderrFile);
