// A writer killed at random moments leaves a sound file that holds every
// write that had returned; the one under way is there wholly or not at all.
#include "ProgramFolder.h"
#include "ReelboxTest.h"
#include "CurrentDisc.h"
#include "discCode.h"
#include "Session.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {
int roundsToRun() {
    // If REELBOX_CRASH_ROUNDS is unset, not a number, or 0 or less, qEnvironmentVariableIntValue
    // leads to the default of 200 rounds.
    const int rounds = qEnvironmentVariableIntValue("REELBOX_CRASH_ROUNDS");
    return rounds > 0 ? rounds : 200;
}

void report(const QByteArray& line) {
    // Each line goes out in one ::write with no stdio buffer, so every line written before the
    // kill reaches the parent. A failed write ends the process with status 3.
    const QByteArray out = line + '\n';
    if (::write(STDOUT_FILENO, out.constData(), size_t(out.size())) < 0)
        std::_Exit(3);
}

// The writer: edits, adds, deletes and stores pictures for ever, saying what
// it starts ("begin ...") and what has returned ("done").
int runWriter(const QString& folder, quint32 seed) {
    // The seed comes from the command line as round + 1, so each round's sequence of operations
    // can be reproduced.
    QRandomGenerator random(seed);
    Session global(CollectionLocation::inProgramFolder(folder));
    global.initDatabase();
    CurrentDisc& dvd = *global.currentDisc;
    const QString picture = folder + QStringLiteral("/picture.bin");
    // This loop never ends on its own; only the parent's SIGKILL stops it. "begin" is reported
    // before each operation and "done" after it returns, which tells the parent which operation
    // was under way at the kill.
    for (int i = 0;; ++i) {
        const qint32 id = setLatestDisc(global);
        dvd.loadDisc(id);
        switch (random.bounded(4)) {
        case 0:
            report("begin studio " + QByteArray::number(id) + " s" + QByteArray::number(i));
            dvd.setField(discColumn(&DiscValues::studio), QStringLiteral("s%1").arg(i));
            break;
        case 1:
            report("begin add t" + QByteArray::number(i));
            dvd.addDisc(QStringLiteral("t%1").arg(i));
            break;
        case 2:
            report("begin delete " + QByteArray::number(id));
            dvd.deleteDisc();
            break;
        default:
            report("begin front " + QByteArray::number(id));
            dvd.setFrontCover(picture);
            break;
        }
        report("done");
    }
}

// words holds a begin line without its "begin " prefix. For example, "studio 7 s12" becomes
// {"studio", "7", "s12"}. done is set when a "done" line follows.
struct Step {
    QList<QByteArray> words;
    bool done = false;
};
} // namespace

class CrashSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void killedWriterLosesNothingThatReturned();

private:
    void checkAfterKill(const ProgramFolder& folder, const QList<Step>& steps);
};

void CrashSafetyTest::killedWriterLosesNothingThatReturned() {
    const int rounds = roundsToRun();
    for (int round = 0; round < rounds; ++round) {
        ProgramFolder folder;
        for (int i = 0; i < 5; ++i)
            folder.addDisc(QStringLiteral("seed %1").arg(i), {{"memSummary", ""}});
        QFile picture(folder.filePath("picture.bin"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        // These are the same bytes that checkAfterKill expects to find in binFrontImage after a
        // finished front-cover step.
        picture.write(folder.frontCover().repeated(20));
        picture.close();

        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(),
                     {"--writer", folder.path(), QString::number(round + 1)});
        QVERIFY(writer.waitForStarted());
        // The kill comes after a random 5,000 to 59,999 µs, since the upper bound of bounded is
        // exclusive.
        QThread::usleep(QRandomGenerator::global()->bounded(5000, 60000));
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());
        QList<Step> steps;
        for (const QByteArray& line : writer.readAllStandardOutput().split('\n')) {
            if (line.startsWith("begin "))
                steps.append(Step{line.mid(6).split(' ')});
            else if (line == "done" && !steps.isEmpty())
                steps.last().done = true;
        }
        checkAfterKill(folder, steps);
        // The test stops at the first round that fails, leaving its failure as the one reported.
        if (QTest::currentTestFailed())
            return;
    }
}

void CrashSafetyTest::checkAfterKill(const ProgramFolder& folder, const QList<Step>& steps) {
    QCOMPARE(folder.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    const QByteArray picture = folder.frontCover().repeated(20);
    for (int i = 0; i < steps.size(); ++i) {
        const Step& step = steps.at(i);
        const bool last = i == steps.size() - 1;
        const QByteArray& op = step.words.at(0);
        if (op == "add") {
            // A finished add must have produced exactly one row only when it is the last step,
            // because a later delete may remove that disc. An add, finished or not, must never
            // leave two rows.
            const int n = folder.scalar("SELECT count(*) FROM Discs WHERE strTitle='" + step.words.at(1) + "'").toInt();
            if (step.done)
                QVERIFY2(n == 1 || !last, step.words.join(' '));
            QVERIFY(n <= 1);
            continue;
        }
        const QString id = QString::fromLatin1(step.words.at(1));
        // A step is skipped if a later step names the same id or if any later delete occurs.
        // Either could have overwritten or removed its result. value(1) returns an empty array
        // instead of failing when a step has fewer words.
        const bool laterTouched = [&] {
            for (int j = i + 1; j < steps.size(); ++j)
                if (steps.at(j).words.value(1) == step.words.at(1) || steps.at(j).words.at(0) == "delete")
                    return true;
            return false;
        }();
        // Only finished steps whose result nothing later could change are checked. A step under
        // way may legitimately be present or absent.
        if (!step.done || laterTouched)
            continue;
        const QString where = QStringLiteral(" FROM Discs WHERE lngID=") + id;
        if (op == "delete")
            QCOMPARE(folder.scalar("SELECT count(*)" + where).toInt(), 0);
        else if (op == "studio")
            QCOMPARE(folder.scalar("SELECT strStudio" + where).toString(),
                     QString::fromLatin1(step.words.at(2)));
        else if (op == "front")
            QCOMPARE(folder.scalar("SELECT binFrontImage" + where).toByteArray(), picture);
    }
    // Every row, including one from an add that was under way at the kill, must have both a title
    // and a summary.
    QVERIFY(folder.scalar("SELECT count(*) FROM Discs WHERE strTitle IS NULL OR memSummary IS NULL").toInt() == 0);
}

int main(int argc, char** argv) {
    // With exactly three arguments after "--writer", the process becomes the child writer and
    // never starts the test runner.
    if (argc == 4 && qstrcmp(argv[1], "--writer") == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]), quint32(atoi(argv[3])));
    QCoreApplication app(argc, argv);
    CrashSafetyTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_crashsafety.moc"
