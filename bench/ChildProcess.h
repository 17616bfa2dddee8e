#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// One run of a scenario in a process of its own (this same program started
// again with the scenario's arguments, on the offscreen platform).
struct ChildResult {
    bool blnOk = false;
    QMap<QString, double> figures; // what it reported, plus "from_spawn_ms"
    QString strError;              // its own report, or how it ended
    double dblPeakMB = 0;          // its peak resident memory
};

// With strStderrFile empty, the child writes straight to the bench's own
// output and error streams, and nothing is read back.
ChildResult runChild(const QStringList& arguments, const QString& strStderrFile);
