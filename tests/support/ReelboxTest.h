#pragma once

#include "FatalError.h"
#include "ReelboxApplication.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The test's record of how the program would have ended (-1: it did not).
inline int& endedWithStatus() {
    static int status = -1;
    return status;
}

// Runs a test class inside the program's own application object, so a
// failure that nothing catches takes the same road as in the program; the
// end it would cause is recorded instead of leaving the test. What the window
// remembers between runs goes to a folder of the test's own, emptied for each
// new program folder; the user's data folder (backups of collections opened
// from elsewhere) is one of the test's own too.
#define REELBOX_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv) {                                                              \
        const QTemporaryDir settingsFolder;                                                        \
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder.path()));                      \
        const QTemporaryDir dataFolder;                                                            \
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder.path()));                            \
        ReelboxApplication app(argc, argv);                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        FatalError::setEndHandler([](int status) { endedWithStatus() = status; });                 \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
