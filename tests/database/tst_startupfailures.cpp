// Start-up with a database file that cannot be used, and the upgrade of old files.
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "MainWindow.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace {
// The columns of a collection made before covers and summaries existed.
const char* kOldDiscs =
    "CREATE TABLE Discs (lngID INTEGER PRIMARY KEY AUTOINCREMENT, strTitle TEXT NOT NULL, "
    "lngGenre INTEGER NOT NULL DEFAULT 0, bytUserReview TINYINT NOT NULL DEFAULT 0, "
    "datMovieYear DATE REAL NOT NULL DEFAULT 0, datDVDRelease DATE REAL NOT NULL DEFAULT 0, "
    "lngRegion INTEGER NOT NULL DEFAULT 0, lngRating INTEGER NOT NULL DEFAULT 0, "
    "lngCaseType INTEGER NOT NULL DEFAULT 0, lngCurrentLocation INTEGER NOT NULL DEFAULT 0, "
    "strLocationPurchased TEXT NOT NULL DEFAULT '', datDatePurchased DATE REAL NOT NULL DEFAULT 0, "
    "curCost CURRENCY INTEGER NOT NULL DEFAULT 0, strStudio TEXT NOT NULL DEFAULT '', "
    "strDirector TEXT NOT NULL DEFAULT '', blnWidescreen BOOLEAN NOT NULL DEFAULT 0, "
    "bytDiscFormat TINYINT NOT NULL DEFAULT 0 %1);";

// Recreates Discs empty, with the 17 old columns plus extraColumns inserted at %1. Discs added
// before this call are gone, so tests add theirs afterwards.
void replaceDiscsTable(ProgramFolder& folder, const QString& extraColumns) {
    // Files of that time carry no schema version.
    folder.exec(QStringLiteral("PRAGMA user_version=0; DROP TABLE Discs;") +
                QString::fromLatin1(kOldDiscs).arg(extraColumns));
}

// Returns the column names in table_info order, fetching one name per query by OFFSET. With the
// old table's 17 columns, mid(17) in the upgrade test leaves only the added ones.
QStringList discsColumns(const ProgramFolder& folder) {
    QStringList names;
    const int count = folder.scalar("SELECT count(*) FROM pragma_table_info('Discs')").toInt();
    for (int i = 0; i < count; ++i)
        names << folder.scalar(QStringLiteral("SELECT name FROM pragma_table_info('Discs') LIMIT 1 OFFSET %1").arg(i))
                     .toString();
    return names;
}
} // namespace

class StartUpFailuresTest : public QObject {
    Q_OBJECT

private slots:
    // Resets the end status to -1, so each test can tell whether start-up ended the program.
    void init() { endedWithStatus() = -1; }

    void unusableFileEndsStartUpAndStaysUnchanged_data();
    void unusableFileEndsStartUpAndStaysUnchanged();
    void lockedFileEndsStartUp();
    void oldFileGetsTheThreeColumns();
    void fileWithFrontImageIsLeftAlone();
    void lowerCaseColumnDoesNotCount();
};

// Two markers go beyond the one noted below: "-" removes the file and "0" truncates it to zero
// bytes. Any other bytes replace the file's content.
void StartUpFailuresTest::unusableFileEndsStartUpAndStaysUnchanged_data() {
    QTest::addColumn<QByteArray>("content"); // empty: keep the made file
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("missingLookup");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray("-") << false << false << "Could not find file";
    QTest::newRow("random bytes") << QByteArray(4096, 'x') << false << false << "file is not a database";
    // SQLite opens a zero-length file as an empty database, so the failure shows up as the missing
    // Discs table rather than as a bad file.
    QTest::newRow("empty") << QByteArray("0") << false << false << "it has no table Discs";
    QTest::newRow("read-only") << QByteArray() << true << false << "read-only";
    QTest::newRow("no genres table") << QByteArray() << false << true << "it has no table Genres";
}

// Builds a working folder and spoils it one way. Start-up must then give no window, one message
// captioned Reelbox and status 1. Neither the database bytes nor the folder's file list may
// change, so no journal or new database file is left behind.
void StartUpFailuresTest::unusableFileEndsStartUpAndStaysUnchanged() {
    QFETCH(QByteArray, content);
    QFETCH(bool, readOnly);
    QFETCH(bool, missingLookup);
    QFETCH(QString, message);
    ProgramFolder folder;
    folder.addDisc("Alien");
    if (missingLookup)
        folder.exec("DROP TABLE Genres");
    // After the removal, the listing comparison also shows that start-up did not create a new
    // file.
    if (content == "-") {
        QFile::remove(folder.databasePath());
    } else if (!content.isEmpty()) {
        QFile file(folder.databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // For "0", nothing is written after Truncate, so the file is left at zero bytes.
        file.write(content == "0" ? QByteArray() : content);
    }
    if (readOnly)
        QVERIFY(QFile::setPermissions(folder.databasePath(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray before = folder.fileBytes();
    const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files);

    Prompts prompts;
    QVERIFY(!startProgram(folder.path()));
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages.first().text.contains(message),
             qPrintable(prompts.messages.first().text));
    QCOMPARE(prompts.messages.first().caption, QStringLiteral("Reelbox"));
    QCOMPARE(endedWithStatus(), 1);
    QCOMPARE(folder.fileBytes(), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), filesBefore);
}

// A second connection in exclusive locking mode holds an exclusive transaction, so the program
// cannot even read the file while starting.
void StartUpFailuresTest::lockedFileEndsStartUp() {
    ProgramFolder folder;
    folder.addDisc("Alien");
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(folder.databasePath().toUtf8().constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
             SQLITE_OK);
    Prompts prompts;
    QVERIFY(!startProgram(folder.path()));
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY(prompts.messages.first().text.contains("locked"));
    QCOMPARE(endedWithStatus(), 1);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The other connection wrote nothing, so after its rollback the one disc is still there.
    QCOMPARE(folder.discCount(), 1);
}

// Upgrades a file without the new columns. The first start appends binFrontImage, binBackImage and
// memSummary in that order. On the existing rows it sets memSummary to '' and both pictures to
// NULL, and keeps their other values.
void StartUpFailuresTest::oldFileGetsTheThreeColumns() {
    ProgramFolder folder;
    replaceDiscsTable(folder, QString());
    folder.addDisc("Alien", {{"strStudio", "Fox"}});
    folder.addDisc("Brazil");
    {
        Prompts prompts;
        auto window = startProgram(folder.path());
        QVERIFY(window);
        QVERIFY(prompts.messages.isEmpty());
    }
    QCOMPARE(discsColumns(folder).mid(17), (QStringList{"binFrontImage", "binBackImage", "memSummary"}));
    QCOMPARE(folder.scalar("SELECT count(*) FROM Discs WHERE memSummary IS '' AND binFrontImage IS NULL "
                           "AND binBackImage IS NULL").toInt(), 2);
    // Alien was the first row in the freshly made AUTOINCREMENT table, so its id is 1.
    QCOMPARE(folder.column(1, "strStudio").toString(), QStringLiteral("Fox"));

    // The file change counter stays the same across the second start, which shows the upgrade ran
    // only once.
    const quint32 changes = folder.fileChangeCounter();
    auto again = startProgram(folder.path());
    QVERIFY(again);
    QCOMPARE(folder.fileChangeCounter(), changes);
}

// With binFrontImage already present, start-up writes nothing: the file bytes match and memSummary
// is still absent.
void StartUpFailuresTest::fileWithFrontImageIsLeftAlone() {
    ProgramFolder folder;
    replaceDiscsTable(folder, ", binFrontImage BLOB");
    folder.addDisc("Alien");
    const QByteArray before = folder.fileBytes();
    auto window = startProgram(folder.path());
    QVERIFY(window);
    QCOMPARE(folder.fileBytes(), before);
    QVERIFY(!discsColumns(folder).contains("memSummary"));
}

// The lower-case binfrontimage column does not stop the upgrade from running. SQLite column names
// ignore case, so adding binFrontImage fails with duplicate column name and start-up ends with
// status 1.
void StartUpFailuresTest::lowerCaseColumnDoesNotCount() {
    ProgramFolder folder;
    replaceDiscsTable(folder, ", binfrontimage BLOB");
    Prompts prompts;
    QVERIFY(!startProgram(folder.path()));
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages.first().text.contains("duplicate column name"),
             qPrintable(prompts.messages.first().text));
    QCOMPARE(endedWithStatus(), 1);
}

REELBOX_TEST_MAIN(StartUpFailuresTest)
#include "tst_startupfailures.moc"
