#pragma once

#include <QtGlobal>

// Handles events until the whole process, every thread of it, has used the
// processor for less than a twentieth of the time over a quarter of a
// second, and gives the moment that quiet began; -1 after the time allowed.
qint64 waitUntilProcessorQuiet(int timeoutMs = 120000);
