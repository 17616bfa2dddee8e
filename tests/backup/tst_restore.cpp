// Restoring a backup, and the damage check that offers one.
#include "BackupList.h"
#include "BackupMaker.h"
#include "DamageCheck.h"
#include "Restore.h"
#include "TestCollection.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QSignalSpy>

namespace {
// Damage is placed at multiples of this size. An offset of 2 * kPage is byte 8192, which leaves
// the first two pages untouched.
constexpr qint64 kPage = 4096;
}

class RestoreTest : public QObject {
    Q_OBJECT

private slots:
    void restoreKeepsTheCurrentFileAsABackup();
    void restoreReplacesAFileThatIsNoDatabaseAnyMore();
    void restoreWhereTheCollectionIsMissing();
    void restoreRefused_data();
    void restoreRefused();
    void restoreRefusedWhileAnotherConnectionWrites();
    void damageFoundAndNewestGoodBackupNamed();
    void soundCollectionPassesTheCheck();
};

// A successful restore copies the chosen backup over the collection and keeps the replaced file as
// a new backup. It also removes a leftover journal and leaves Reelbox.mdb as the only file in the
// collection folder.
void RestoreTest::restoreKeepsTheCurrentFileAsABackup() {
    TestCollection collection;
    QVERIFY(collection.addDiscs(3));
    const BackupResult chosen = makeBackup(collection.path());
    QVERIFY2(chosen.ok, qPrintable(chosen.message));
    QVERIFY(collection.addDiscs(2));
    const QByteArray current = fileBytes(collection.path());
    QFile journal(collection.path() + QStringLiteral("-journal")); // left empty, not hot
    QVERIFY(journal.open(QIODevice::WriteOnly));
    journal.close();

    const RestoreResult result = restoreBackup(collection.path(), chosen.backupPath);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(collection.discCount(collection.path()), 3);
    QCOMPARE(fileBytes(collection.path()), fileBytes(chosen.backupPath));
    QCOMPARE(fileBytes(result.keptBackupPath), current);
    QVERIFY(!QFileInfo::exists(journal.fileName()));
    // The kept file is the newest backup, so it is listed first. It holds 5 discs: 3 from the
    // chosen backup plus the 2 added afterwards.
    const QList<BackupInfo> backups = listBackups(collection.path());
    QCOMPARE(backups.size(), 2);
    QCOMPARE(backups.first().path, result.keptBackupPath);
    QCOMPARE(backups.first().discCount, 5);
    QCOMPARE(filesIn(collection.folder()), QStringList{QStringLiteral("Reelbox.mdb")});
    // The collection now holds 3 discs, while the newest backup (the kept file) holds 5. So the
    // collection counts as changed since that backup.
    QVERIFY(changedSinceNewestBackup(collection.path()));
}

void RestoreTest::restoreReplacesAFileThatIsNoDatabaseAnyMore() {
    TestCollection collection;
    QVERIFY(collection.addDiscs(4));
    const BackupResult chosen = makeBackup(collection.path());
    QVERIFY2(chosen.ok, qPrintable(chosen.message));
    // This destroys the first 100 bytes, the header. Restore must still accept the current file
    // and keep its damaged bytes as a backup.
    QVERIFY(overwriteBytes(collection.path(), 0, 100)); // the header gone
    const QByteArray current = fileBytes(collection.path());

    const RestoreResult result = restoreBackup(collection.path(), chosen.backupPath);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(collection.discCount(collection.path()), 4);
    QCOMPARE(fileBytes(result.keptBackupPath), current);
}

void RestoreTest::restoreWhereTheCollectionIsMissing() {
    TestCollection collection;
    QVERIFY(collection.addDiscs(2));
    const BackupResult chosen = makeBackup(collection.path());
    QVERIFY2(chosen.ok, qPrintable(chosen.message));
    QVERIFY(QFile::remove(collection.path()));
    // This journal holds the first three pages of the backup and sits beside a collection file
    // that no longer exists. After the restore, only the restored file may remain, byte for byte
    // equal to the backup.
    QFile journal(collection.path() + QStringLiteral("-journal")); // of the lost file
    QVERIFY(journal.open(QIODevice::WriteOnly));
    journal.write(fileBytes(chosen.backupPath).left(3 * kPage));
    journal.close();

    const RestoreResult result = restoreBackup(collection.path(), chosen.backupPath);
    QVERIFY2(result.ok, qPrintable(result.message));
    // There was no current file, so nothing is kept and keptBackupPath stays empty.
    QVERIFY(result.keptBackupPath.isEmpty());
    QCOMPARE(filesIn(collection.folder()), QStringList{QStringLiteral("Reelbox.mdb")});
    QCOMPARE(fileBytes(collection.path()), fileBytes(chosen.backupPath));
}

void RestoreTest::restoreRefused_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("damaged backup") << "damaged";
    QTest::newRow("not a database") << "text";
    QTest::newRow("missing backup") << "missing";
}

void RestoreTest::restoreRefused() {
    QFETCH(QString, fault);
    TestCollection collection;
    QVERIFY(collection.addDiscs(20, 20000));
    const BackupResult chosen = makeBackup(collection.path());
    QVERIFY2(chosen.ok, qPrintable(chosen.message));
    // There are three ways the chosen backup is spoiled: pages overwritten from offset 8192, the
    // whole file replaced by text, or the file deleted.
    if (fault == QLatin1String("damaged")) {
        QVERIFY(overwriteBytes(chosen.backupPath, 2 * kPage, 3 * kPage));
    } else if (fault == QLatin1String("text")) {
        QFile file(chosen.backupPath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("a list of films\n").repeated(500));
    } else {
        QVERIFY(QFile::remove(chosen.backupPath));
    }
    QVERIFY(collection.addDiscs(1));
    const QByteArray current = fileBytes(collection.path());
    // The backup folder is listed before the attempt. A refused restore must not leave a kept copy
    // or any other new file there.
    const QStringList backupFiles = filesIn(collection.backupFolder());

    const RestoreResult result = restoreBackup(collection.path(), chosen.backupPath);
    QVERIFY(!result.ok);
    QVERIFY(!result.message.isEmpty());
    QCOMPARE(fileBytes(collection.path()), current);
    QCOMPARE(filesIn(collection.folder()), QStringList{QStringLiteral("Reelbox.mdb")});
    QCOMPARE(filesIn(collection.backupFolder()), backupFiles);
}

void RestoreTest::restoreRefusedWhileAnotherConnectionWrites() {
    TestCollection collection;
    QVERIFY(collection.addDiscs(3));
    const BackupResult chosen = makeBackup(collection.path());
    QVERIFY2(chosen.ok, qPrintable(chosen.message));
    // BEGIN IMMEDIATE takes the write lock and the insert stays uncommitted. Restore must refuse
    // while this other connection holds the lock.
    TestDatabase writer(collection.path());
    QVERIFY(writer.execute(
        QStringLiteral("BEGIN IMMEDIATE; INSERT INTO Discs (strTitle) VALUES ('open')")));
    const QByteArray current = fileBytes(collection.path());

    const RestoreResult result = restoreBackup(collection.path(), chosen.backupPath);
    QVERIFY(!result.ok);
    QVERIFY(!result.message.isEmpty());
    QCOMPARE(fileBytes(collection.path()), current);
    QVERIFY(writer.execute(QStringLiteral("COMMIT")));
    // The count is 4: the 3 original discs plus 'open'. This shows the writer's transaction
    // survived the refused restore and committed normally.
    QCOMPARE(collection.discCount(collection.path()), 4);
}

void RestoreTest::damageFoundAndNewestGoodBackupNamed() {
    TestCollection collection;
    // The good backup holds 10 discs and the later backup holds 15. Both the later backup and the
    // collection are then damaged from offset 8192. The check must skip the damaged newer backup
    // and name the 10-disc one.
    QVERIFY(collection.addDiscs(10, 20000));
    const BackupResult good = makeBackup(collection.path());
    QVERIFY(collection.addDiscs(5, 20000));
    const BackupResult damagedBackup = makeBackup(collection.path());
    QVERIFY(good.ok && damagedBackup.ok);
    QVERIFY(overwriteBytes(damagedBackup.backupPath, 2 * kPage, 3 * kPage));
    QVERIFY(overwriteBytes(collection.path(), 2 * kPage, 3 * kPage));

    // startDamageCheck returns a future. The watcher and QSignalSpy::wait run the event loop for
    // up to 60 s until it finishes.
    QFutureWatcher<DamageCheckResult> watcher;
    QSignalSpy finished(&watcher, &QFutureWatcher<DamageCheckResult>::finished);
    watcher.setFuture(startDamageCheck(collection.path()));
    QVERIFY(finished.wait(60000));
    const DamageCheckResult check = watcher.result();
    QVERIFY(check.checked);
    QVERIFY(check.damaged);
    QVERIFY(!check.message.isEmpty());
    QCOMPARE(check.newestGoodBackup, good.backupPath);

    // The backup offered puts the collection right; the damaged file is kept.
    const RestoreResult restored = restoreBackup(collection.path(), check.newestGoodBackup);
    QVERIFY2(restored.ok, qPrintable(restored.message));
    QCOMPARE(collection.discCount(collection.path()), 10);
    QVERIFY(!checkCollection(collection.path()).damaged);
    // The damaged collection file is now the newest listed backup.
    QCOMPARE(listBackups(collection.path()).first().path, restored.keptBackupPath);
}

void RestoreTest::soundCollectionPassesTheCheck() {
    TestCollection collection;
    QVERIFY(collection.addDiscs(5));
    const QByteArray before = fileBytes(collection.path());
    // A check of a sound collection must not alter the file and names no backup.
    const DamageCheckResult check = checkCollection(collection.path());
    QVERIFY(check.checked);
    QVERIFY(!check.damaged);
    QVERIFY(check.newestGoodBackup.isEmpty());
    QCOMPARE(fileBytes(collection.path()), before);

    // A path with no file is reported as not checked, with a message, rather than as damaged.
    const DamageCheckResult missing =
        checkCollection(collection.folder() + QStringLiteral("/none.mdb"));
    QVERIFY(!missing.checked);
    QVERIFY(!missing.message.isEmpty());
}

QTEST_GUILESS_MAIN(RestoreTest)
#include "tst_restore.moc"
