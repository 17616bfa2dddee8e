#pragma once

#include "DvdReadResult.h"

#include <QCoreApplication>
#include <atomic>
#include <functional>

class DvdSource;

// Reads what a DVD-Video disc says of itself from its navigation files (the
// video manager and each title set's IFO), never its video. Any failure is
// a result with a message naming what was wrong; nothing throws.
class DvdReader {
    Q_DECLARE_TR_FUNCTIONS(DvdReader)
public:
    // Called before each title set is read: the count read, the count there is.
    using Progress = std::function<void(int done, int total)>;

    static DvdReadResult read(const QString& path, const std::atomic_bool* cancel = nullptr,
                              const Progress& progress = {});
    static DvdReadResult read(DvdSource& source, const Progress& progress = {});
};
