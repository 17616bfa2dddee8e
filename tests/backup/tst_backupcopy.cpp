// Making backups: the copy, when one is due, listing and pruning.
#include "BackupList.h"
#include "BackupMaker.h"
#include "BackupNames.h"
#include "PartialFile.h"
#include "TestCollection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSignalSpy>
#include <QThread>

class BackupCopyTest : public QObject {
    Q_OBJECT

private slots:
    void backupTakenWhileAnotherConnectionWrites();
    void backupDueOnlyAfterAChange();
    void listingNewestFirstWithCountsAndSizes();
    void listingOrdersBackupsOfOneSecond();
    void pruneKeepsTheNewestAndOnlyOurs();
    void pruneKeepsHistory_data();
    void pruneKeepsHistory();
};

void BackupCopyTest::backupTakenWhileAnotherConnectionWrites() {
    TestCollection collection;
    // Large covers make the copy last long enough for the writes below to overlap it.
    QVERIFY(collection.addDiscs(30, 500 * 1000, QStringLiteral("seed")));
    QFutureWatcher<BackupResult> watcher;
    QSignalSpy progress(&watcher, &QFutureWatcher<BackupResult>::progressValueChanged);
    QSignalSpy finished(&watcher, &QFutureWatcher<BackupResult>::finished);
    watcher.setFuture(startBackup(collection.path()));

    // Every write must get through while the copy runs: none waits out its busy timeout.
    TestDatabase writer(collection.path());
    int written = 0;
    while (finished.isEmpty()) {
        QVERIFY2(writer.execute(
                     QStringLiteral("INSERT INTO Discs (strTitle) VALUES ('w%1')").arg(written)),
                 qPrintable(writer.error()));
        ++written;
        // The watcher's finished signal reaches the spy only when events are processed, so the
        // loop would never end without this.
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    const BackupResult result = watcher.result();
    QVERIFY2(result.ok, qPrintable(result.message));
    QVERIFY(!progress.isEmpty());
    QVERIFY(written > 0);

    // The copy is the collection at one moment: every seed DVD and the first m writes.
    TestDatabase backup(result.backupPath, SQLITE_OPEN_READONLY);
    QCOMPARE(backup.scalar(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    QCOMPARE(
        backup.scalar(QStringLiteral("SELECT count(*) FROM Discs WHERE strTitle LIKE 'seed%'")),
        QStringLiteral("30"));
    const int copiedWrites =
        backup.scalar(QStringLiteral("SELECT count(*) FROM Discs WHERE strTitle LIKE 'w%'"))
            .toInt();
    // Writes are numbered w0, w1 and so on, in order. If the copy holds w0 to w6, the count is 7
    // and max+1 is 7; a gap would make the two differ. So the copy is one unbroken run of the
    // writes.
    QCOMPARE(backup
                 .scalar(QStringLiteral("SELECT max(CAST(substr(strTitle, 2) AS INTEGER)) + 1 "
                                        "FROM Discs WHERE strTitle LIKE 'w%'"))
                 .toInt(),
             copiedWrites);

    // Taken while nothing writes, a backup holds exactly what the collection holds.
    const BackupResult quiet = makeBackup(collection.path());
    QVERIFY2(quiet.ok, qPrintable(quiet.message));
    TestDatabase source(collection.path(), SQLITE_OPEN_READONLY);
    TestDatabase copy(quiet.backupPath, SQLITE_OPEN_READONLY);
    QCOMPARE(copy.contentDigest(), source.contentDigest());
}

void BackupCopyTest::backupDueOnlyAfterAChange() {
    TestCollection collection;
    QVERIFY(collection.addDiscs(3));
    // With no backup yet, one is due. After a backup none is due, and asking a second time must
    // not change the answer.
    QVERIFY(changedSinceNewestBackup(collection.path())); // no backup yet
    const BackupResult first = makeBackup(collection.path());
    QVERIFY2(first.ok, qPrintable(first.message));
    QVERIFY(!changedSinceNewestBackup(collection.path()));
    QVERIFY(!changedSinceNewestBackup(collection.path())); // asking changes nothing

    // A change of the same size, with the modification time put back: the
    // file's change counter still tells.
    const QDateTime modified = QFileInfo(collection.path()).lastModified();
    const qint64 size = QFileInfo(collection.path()).size();
    TestDatabase(collection.path())
        .execute(QStringLiteral("UPDATE Discs SET strStudio='x' WHERE lngID=1"));
    QCOMPARE(QFileInfo(collection.path()).size(), size);
    QFile file(collection.path());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(changedSinceNewestBackup(collection.path()));

    const BackupResult second = makeBackup(collection.path());
    QVERIFY2(second.ok, qPrintable(second.message));
    QVERIFY(!changedSinceNewestBackup(collection.path()));

    // The newest backup gone (removed by hand): the next start makes one.
    QVERIFY(QFile::remove(second.backupPath));
    QVERIFY(changedSinceNewestBackup(collection.path()));
}

void BackupCopyTest::listingNewestFirstWithCountsAndSizes() {
    TestCollection collection;
    QVERIFY(collection.addDiscs(3));
    QStringList made;
    // The loop adds 2, 0 and then 5 DVDs on top of the first 3, so the backups hold 5, 5 and 10.
    // Prepending keeps made newest first, in the same order as counts.
    for (int discs : {2, 0, 5}) {
        QVERIFY(collection.addDiscs(discs));
        const BackupResult result = makeBackup(collection.path());
        QVERIFY2(result.ok, qPrintable(result.message));
        made.prepend(result.backupPath);
    }
    // A half copy, as a program killed while copying leaves it.
    const BackupNames names(collection.path());
    // A file with the partial prefix stands for a copy left unfinished, and the listing must leave
    // it out.
    QFile half(collection.backupFolder() + u'/' + names.partialPrefix() + QStringLiteral("x1"));
    QVERIFY(half.open(QIODevice::WriteOnly));
    half.write(fileBytes(collection.path()).left(8192));
    half.close();
    const QByteArray before = fileBytes(made.first());
    const QDateTime modifiedBefore = QFileInfo(made.first()).lastModified();

    const QList<BackupInfo> backups = listBackups(collection.path());
    QCOMPARE(backups.size(), 3); // all three, even within one second
    const QList<int> counts{10, 5, 5};
    for (int i = 0; i < backups.size(); ++i) {
        QCOMPARE(backups.at(i).path, made.at(i));
        QCOMPARE(backups.at(i).discCount, counts.at(i));
        QCOMPARE(backups.at(i).size, QFileInfo(made.at(i)).size());
        QVERIFY(qAbs(backups.at(i).taken.secsTo(QDateTime::currentDateTime())) < 60);
        QVERIFY(
            QFileInfo(made.at(i))
                .fileName()
                .startsWith(QStringLiteral("Reelbox ") +
                            backups.at(i).taken.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"))));
    }
    // Listing must neither change the newest backup's bytes nor touch its modification time.
    QCOMPARE(fileBytes(made.first()), before);
    QCOMPARE(QFileInfo(made.first()).lastModified(), modifiedBefore);
}

void BackupCopyTest::listingOrdersBackupsOfOneSecond() {
    TestCollection collection;
    QVERIFY(QDir().mkpath(collection.backupFolder()));
    // Within one second the suffix is ordered as a number: (10) is newer than (2), which is newer
    // than no suffix. Ordering the names as text would put (2) before (10).
    const QStringList newestFirst{QStringLiteral("Reelbox 2026-01-01 10.00.00 (10).mdb"),
                                  QStringLiteral("Reelbox 2026-01-01 10.00.00 (2).mdb"),
                                  QStringLiteral("Reelbox 2026-01-01 10.00.00.mdb"),
                                  QStringLiteral("Reelbox 2025-12-31 23.59.59 (3).mdb")};
    for (const QString& name : newestFirst) {
        QFile file(collection.backupFolder() + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList listed;
    for (const BackupInfo& backup : listBackups(collection.path()))
        listed.append(QFileInfo(backup.path).fileName());
    QCOMPARE(listed, newestFirst);
}

void BackupCopyTest::pruneKeepsTheNewestAndOnlyOurs() {
    TestCollection collection;
    QVERIFY(collection.addDiscs(2));
    QStringList made;
    for (int i = 0; i < 4; ++i) {
        const BackupResult result = makeBackup(collection.path(), 10);
        QVERIFY2(result.ok, qPrintable(result.message));
        made.prepend(QFileInfo(result.backupPath).fileName());
    }
    const BackupNames names(collection.path());
    const QString folder = collection.backupFolder();
    // Names that only look like backups, including two with the partial prefix, must all survive
    // pruning.
    const QStringList foreign{QStringLiteral("notes.txt"),
                              QStringLiteral("Reelbox 2001-01-01.mdb"),
                              QStringLiteral("Other 2001-01-01 10.00.00.mdb"),
                              QStringLiteral("Reelbox 2001-01-01 10.00.00.mdb.txt"),
                              names.partialPrefix() + QStringLiteral("notes.txt"),
                              names.partialPrefix() + QStringLiteral("ABC")};
    for (const QString& name : foreign) {
        QFile file(folder + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The closed stale partial file is missing from expected below, so pruning must remove it,
    // while the file that PartialFile still holds stays.
    QFile stale(folder + u'/' + names.partialPrefix() + QStringLiteral("stale"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    PartialFile beingWritten;
    QVERIFY(beingWritten.create(folder, names.partialPrefix()));

    // The newest two, and today's first.
    const BackupResult result = makeBackup(collection.path(), 2);
    QVERIFY2(result.ok, qPrintable(result.message));
    // The oldest of the four earlier backups is kept as today's first backup.
    const QStringList kept{QFileInfo(result.backupPath).fileName(), made.first(), made.last()};
    QStringList expected = foreign + kept;
    expected << QFileInfo(names.stateFile()).fileName()
             << QFileInfo(beingWritten.path()).fileName();
    expected.sort();
    QCOMPARE(filesIn(folder), expected);

    // Keeping only the newest one removes one file. What is left is the newest backup and today's
    // first.
    QCOMPARE(pruneBackups(collection.path(), PruneRule{1, {}, {}}).removed, 1);
    QCOMPARE(findBackups(names).size(), 2);
    QCOMPARE(QFileInfo(findBackups(names).first().path).fileName(), kept.first());
    QCOMPARE(QFileInfo(findBackups(names).last().path).fileName(), kept.last());
}

// Thursday 17 December 2026 is "now"; its week began on Monday the 14th.
void BackupCopyTest::pruneKeepsHistory_data() {
    QTest::addColumn<int>("newest");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("removed");
    // Ten newest cover 10.01 to 10.10, so 10.00 goes. Today's 08.00 stays as the day's first, and
    // the day before's 09.00 stays as that day's first.
    QTest::newRow("ten clicks keep the day's first backup")
        << 10 << QStringList{"2026-12-17 10.10.00", "2026-12-17 10.09.00", "2026-12-17 10.08.00",
                             "2026-12-17 10.07.00", "2026-12-17 10.06.00", "2026-12-17 10.05.00",
                             "2026-12-17 10.04.00", "2026-12-17 10.03.00", "2026-12-17 10.02.00",
                             "2026-12-17 10.01.00", "2026-12-17 08.00.00", "2026-12-16 09.00.00"}
        << QStringList{"2026-12-17 10.00.00"};
    // The newest is kept, and so is the first backup of each day back to the previous Friday,
    // which is why Tuesday keeps 08.00 and loses 20.00. Monday of the previous week is kept as
    // that week's first, while that week's Tuesday and Thursday go. The Mondays three and seven
    // weeks back are kept; the one eight weeks back goes.
    QTest::newRow("the first of each of 7 days and of each of 8 weeks")
        << 1 << QStringList{"2026-12-17 12.00.00", "2026-12-16 12.00.00", "2026-12-15 08.00.00",
                            "2026-12-11 12.00.00", "2026-12-07 12.00.00", "2026-11-23 12.00.00",
                            "2026-10-26 12.00.00"}
        << QStringList{"2026-12-15 20.00.00", "2026-12-10 12.00.00", "2026-12-08 12.00.00",
                       "2026-10-19 12.00.00"};
    // Every row here is older than eight weeks, so only the three newest stay.
    QTest::newRow("older than 8 weeks only among the newest")
        << 3 << QStringList{"2025-04-01 12.00.00", "2025-03-01 12.00.00", "2025-02-01 12.00.00"}
        << QStringList{"2025-01-01 12.00.00"};
}

void BackupCopyTest::pruneKeepsHistory() {
    QFETCH(int, newest);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, removed);
    TestCollection collection;
    QVERIFY(QDir().mkpath(collection.backupFolder()));
    // The files are empty: pruning goes by their names only.
    for (const QString& taken : kept + removed) {
        QFile file(collection.backupFolder() + QStringLiteral("/Reelbox ") + taken +
                   QStringLiteral(".mdb"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A fixed now keeps the day and week windows independent of the clock.
    const QDateTime now(QDate(2026, 12, 17), QTime(18, 0));
    const PruneResult result = pruneBackups(collection.path(), PruneRule{newest, now, {}});
    QCOMPARE(result.removed, removed.size());
    QStringList left;
    for (const BackupInfo& backup : findBackups(BackupNames(collection.path())))
        left << backup.taken.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QStringList expected = kept;
    // The name format sorts as text in time order, so sorting in descending order gives newest
    // first, the order findBackups returns.
    std::sort(expected.begin(), expected.end(), std::greater<>());
    QCOMPARE(left, expected);
}

QTEST_GUILESS_MAIN(BackupCopyTest)
#include "tst_backupcopy.moc"
