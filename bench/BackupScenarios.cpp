// File > Back Up Now of a large collection: how long the copy takes against
// `cp` of the same file, and the longest pause of the event loop meanwhile.
#include "BackupCommands.h"
#include "BenchClock.h"
#include "MsgBox.h"
#include "PauseWatch.h"
#include "ProgramUnderTest.h"
#include "Scenario.h"
#include "ScenarioReport.h"
#include "MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace {
// The floor: the file copied by cp, once, beside itself (the copy removed).
double copyMilliseconds(const QString& fileName) {
    const QString copyPath = fileName + QStringLiteral(".cp-copy");
    const qint64 beforeNs = monotonicNs();
    const int status = QProcess::execute(QStringLiteral("cp"), {fileName, copyPath});
    const double ms = millisecondsBetween(beforeNs, monotonicNs());
    QFile::remove(copyPath);
    return status == 0 ? ms : -1;
}

int backupCount(const QString& folder) {
    return int(QDir(QDir(folder).filePath(QStringLiteral("Backups")))
                   .entryList({QStringLiteral("*.mdb")}, QDir::Files)
                   .size());
}
} // namespace

int runBackUpNow(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    MainWindow& window = program.window();
    auto* backUpNow = window.findChild<QAction*>(QStringLiteral("mnuBackUpNow"));
    if (!backUpNow) {
        ScenarioReport::error(QStringLiteral("there is no Back Up Now"));
        return 1;
    }
    // The command ends with a message saying where the backup went.
    QString messageText;
    MsgBox::setHandler([&messageText](const MsgBoxRequest& request) {
        messageText = request.text;
        return MsgBoxAnswer::Ok;
    });
    const QString file = QDir(context.folderPath).filePath(QStringLiteral("Reelbox.mdb"));
    ScenarioReport::value("cp_ms", copyMilliseconds(file));
    // An unchanged collection is not backed up again: every run starts
    // without backups, so that each one copies.
    QDir(QDir(context.folderPath).filePath(QStringLiteral("Backups"))).removeRecursively();
    const int before = backupCount(context.folderPath);

    PauseWatch pauses;
    const qint64 beforeNs = monotonicNs();
    backUpNow->trigger();
    while (backupCommands(window).isBusy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    ScenarioReport::value("ms", millisecondsBetween(beforeNs, monotonicNs()));
    ScenarioReport::value("longest_pause_ms", pauses.longestMs());
    if (backupCount(context.folderPath) != before + 1) {
        ScenarioReport::error(QStringLiteral("no backup was written: ") + messageText);
        return 1;
    }
    return 0;
}
