// A program killed while it writes a backup leaves the collection and the
// older backups as they were, and no half copy among the backups.
#include "BackupList.h"
#include "BackupMaker.h"
#include "BackupNames.h"
#include "TestCollection.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <unistd.h>

namespace {
// The child: a backup that reports each step copied and is slow to go on.
int backUpSlowly(const QString& collectionPath) {
    // The progress callback writes "step" with a single ::write to stdout, so nothing waits in a
    // stdio buffer and the parent sees each step as soon as it is copied. The 300 ms sleep gives
    // the parent time to send the kill before the next step. If the write fails, std::_Exit(3)
    // ends the child at once.
    const BackupResult result = makeBackup(collectionPath, kDefaultBackupsKept, [](int, int) {
        if (::write(STDOUT_FILENO, "step\n", 5) != 5)
            std::_Exit(3);
        QThread::msleep(300);
    });
    return result.ok ? 0 : 1;
}
} // namespace

class BackupKilledTest : public QObject {
    Q_OBJECT

private slots:
    void killedDuringBackup_data();
    void killedDuringBackup();
};

void BackupKilledTest::killedDuringBackup_data() {
    QTest::addColumn<int>("stepsBeforeKill");
    QTest::newRow("after the first step") << 1;
    QTest::newRow("half way") << 3;
}

void BackupKilledTest::killedDuringBackup() {
    QFETCH(int, stepsBeforeKill);
    TestCollection collection;
    QVERIFY(collection.addDiscs(6, 4 * 1000 * 1000)); // six steps of copying
    // This complete backup is made before the child starts, so exactly one finished backup exists.
    // The bytes of that backup and of the collection are recorded so the test can show the kill
    // left both as they were.
    const BackupResult older = makeBackup(collection.path());
    QVERIFY2(older.ok, qPrintable(older.message));
    const QByteArray collectionBefore = fileBytes(collection.path());
    const QByteArray olderBefore = fileBytes(older.backupPath);

    QProcess child;
    // The child is this same executable. main sends "--backup-slowly" to backUpSlowly before any
    // QCoreApplication exists.
    child.start(QCoreApplication::applicationFilePath(), {"--backup-slowly", collection.path()});
    QVERIFY(child.waitForStarted());
    int steps = 0;
    // One readAll can return several lines at once, so the loop counts the occurrences of "step".
    // For example, "step\n" followed by "step\nstep\n" adds up to 3. The loop stops at the target
    // or after 20 s with no output, and QCOMPARE then requires an exact match.
    while (steps < stepsBeforeKill && child.waitForReadyRead(20000))
        steps += child.readAll().count("step");
    QCOMPARE(steps, stepsBeforeKill);
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished());

    const BackupNames names(collection.path());
    // A leftover file with the partial prefix proves the kill landed in the middle of a copy.
    // QDir::Hidden lets such a file be found even when its name is hidden on this platform.
    QVERIFY(!QDir(collection.backupFolder())
                 .entryList({names.partialPrefix() + u'*'}, QDir::Files | QDir::Hidden)
                 .isEmpty());
    QCOMPARE(fileBytes(collection.path()), collectionBefore);
    QCOMPARE(fileBytes(older.backupPath), olderBefore);
    // The half copy must not be listed. The only listed backup is the older one, which holds the
    // six discs.
    const QList<BackupInfo> listed = listBackups(collection.path());
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.first().path, older.backupPath);
    QCOMPARE(listed.first().discCount, 6);
    // This shows that the partial file is not taken as a newer backup.
    QVERIFY(!changedSinceNewestBackup(collection.path()));

    // The next backup clears the half copy away.
    const BackupResult next = makeBackup(collection.path());
    QVERIFY2(next.ok, qPrintable(next.message));
    QVERIFY(QDir(collection.backupFolder())
                .entryList({names.partialPrefix() + u'*'}, QDir::Files | QDir::Hidden)
                .isEmpty());
    QCOMPARE(listBackups(collection.path()).size(), 2);
}

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--backup-slowly") == 0)
        return backUpSlowly(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    BackupKilledTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_backupkilled.moc"
