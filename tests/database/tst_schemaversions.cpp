// Schema versions: a new file at the newest one, older files brought up to
// it in one transaction, a failed step or a newer file leaving the file as it was.
#include "Connection.h"
#include "DbError.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "Schema.h"
#include "SchemaUpgrade.h"
#include "StartUp.h"
#include "MainWindow.h"

#include <QDir>
#include <sqlite3.h>

namespace {
// A collection of the time before covers and summaries, which carried no version.
void makeOldFile(ProgramFolder& folder) {
    folder.exec(
        "PRAGMA user_version=0; ALTER TABLE Discs DROP COLUMN memSummary;"
        "ALTER TABLE Discs DROP COLUMN binBackImage; ALTER TABLE Discs DROP COLUMN binFrontImage;");
    folder.addDisc("Alien", {{"strStudio", "Fox"}});
    folder.addDisc("Brazil");
}

// A collection of the layout before loans and the wish list.
void dropLoanTables(ProgramFolder& folder) {
    folder.exec("DROP TABLE Loans; DROP TABLE Wishes; PRAGMA user_version=1");
}

// Everything of the file but the loans' and wishes' own tables and indexes.
QString layoutAndRows(const ProgramFolder& folder) {
    return folder
               .scalar("SELECT group_concat(type || name || ifnull(sql, ''), '|') FROM "
                       "(SELECT * FROM sqlite_master WHERE tbl_name NOT IN ('Loans', 'Wishes') "
                       "ORDER BY name)")
               .toString() +
           folder.scalar("SELECT group_concat(lngID || strTitle || strStudio || "
                         "lngCurrentLocation, '|') FROM Discs")
               .toString();
}

int fileVersion(const ProgramFolder& folder) {
    return folder.scalar("PRAGMA user_version").toInt();
}

// The steps a test's own list has run, in order.
QList<int>& stepsRun() {
    static QList<int> steps;
    return steps;
}

template <int Version, MigrationOutcome Outcome> MigrationOutcome recordedStep(Connection&) {
    stepsRun().append(Version);
    return Outcome;
}

MigrationOutcome failingStep(Connection& connection) {
    connection.execute("CREATE TABLE Scratch (lngID INTEGER PRIMARY KEY)");
    connection.execute("INSERT INTO Scratch VALUES (1)");
    connection.execute("ALTER TABLE NoSuchTable ADD x TEXT");
    return MigrationOutcome::Changed;
}
} // namespace

class SchemaVersionsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        endedWithStatus() = -1;
        stepsRun().clear();
    }

    void newFileIsAtTheNewestVersionAndStartsWithoutWriting();
    void oldFileIsUpgradedInOneTransaction();
    void failingStepLeavesTheFileAsItWas();
    void pendingStepsRunInOrderFromTheFilesVersion();
    void stepsWithNothingToDoKeepTheVersion();
    void unnumberedCurrentFileStartsWhileAnotherProgramWrites();
    void newerFileIsRefusedUnchanged();
    void detailsIndexIsAddedWhenTheFileIsFree_data();
    void detailsIndexIsAddedWhenTheFileIsFree();
    void todaysLayoutGainsTheLoanTablesAlone();
    void fileWithTheLoanTablesIsLeftAsItIs();
};

void SchemaVersionsTest::newFileIsAtTheNewestVersionAndStartsWithoutWriting() {
    ProgramFolder folder;
    folder.addDisc("Alien");
    QCOMPARE(fileVersion(folder), newestSchemaVersion());
    const QByteArray before = folder.fileBytes();
    for (int i = 0; i < 2; ++i) {
        Prompts prompts;
        QVERIFY(startProgram(folder.path()));
        QVERIFY(prompts.messages.isEmpty());
    }
    QCOMPARE(folder.fileBytes(), before);
}

void SchemaVersionsTest::oldFileIsUpgradedInOneTransaction() {
    ProgramFolder folder;
    makeOldFile(folder);
    const quint32 changesBefore = folder.fileChangeCounter();
    {
        Prompts prompts;
        QVERIFY(startProgram(folder.path()));
        QVERIFY(prompts.messages.isEmpty());
    }
    QCOMPARE(folder.fileChangeCounter(), changesBefore + 1);
    QCOMPARE(fileVersion(folder), newestSchemaVersion());
    QCOMPARE(folder.scalar("SELECT count(*) FROM Discs WHERE memSummary IS ''").toInt(), 2);
    QCOMPARE(folder.column(1, "strStudio").toString(), QStringLiteral("Fox"));

    const QByteArray upgraded = folder.fileBytes();
    QVERIFY(startProgram(folder.path()));
    QCOMPARE(folder.fileBytes(), upgraded);
}

// The real first step succeeds, the next one fails after writing: nothing of
// either stays, the version included, and no journal is left beside the file.
void SchemaVersionsTest::failingStepLeavesTheFileAsItWas() {
    ProgramFolder folder;
    makeOldFile(folder);
    const QByteArray before = folder.fileBytes();
    const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files);
    QVector<SchemaMigration> migrations = schemaMigrations();
    migrations.append({newestSchemaVersion() + 1, failingStep});

    Connection connection;
    connection.open(folder.databasePath());
    try {
        upgradeSchema(connection, migrations);
        QFAIL("The failing step was not reported.");
    } catch (const DbError& error) {
        QVERIFY2(error.description().contains("no such table: NoSuchTable"),
                 qPrintable(error.description()));
    }
    connection.close();
    QCOMPARE(folder.fileBytes(), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), filesBefore);
}

void SchemaVersionsTest::pendingStepsRunInOrderFromTheFilesVersion() {
    ProgramFolder folder;
    folder.exec("PRAGMA user_version=2");
    const QVector<SchemaMigration> migrations{
        {1, recordedStep<1, MigrationOutcome::Changed>},
        {2, recordedStep<2, MigrationOutcome::Changed>},
        {3, recordedStep<3, MigrationOutcome::NothingToDo>},
        {4, recordedStep<4, MigrationOutcome::Changed>},
    };
    Connection connection;
    connection.open(folder.databasePath());
    upgradeSchema(connection, migrations);
    QCOMPARE(stepsRun(), (QList<int>{3, 4}));
    QCOMPARE(schemaVersion(connection), 4);

    upgradeSchema(connection, migrations);
    QCOMPARE(stepsRun(), (QList<int>{3, 4}));
}

void SchemaVersionsTest::stepsWithNothingToDoKeepTheVersion() {
    ProgramFolder folder;
    folder.exec("PRAGMA user_version=0");
    const QByteArray before = folder.fileBytes();
    const QVector<SchemaMigration> migrations{
        {1, recordedStep<1, MigrationOutcome::NothingToDo>},
        {2, recordedStep<2, MigrationOutcome::NothingToDo>},
    };
    Connection connection;
    connection.open(folder.databasePath());
    upgradeSchema(connection, migrations);
    connection.close();
    QCOMPARE(stepsRun(), (QList<int>{1, 2}));
    QCOMPARE(folder.fileBytes(), before);
}

// A file of today's layout made before versions were numbered needs no
// change, so its start takes no write lock and waits for no writer.
void SchemaVersionsTest::unnumberedCurrentFileStartsWhileAnotherProgramWrites() {
    ProgramFolder folder;
    folder.exec("PRAGMA user_version=0");
    folder.addDisc("Alien");
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(folder.databasePath().toUtf8().constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE Discs SET strStudio='Fox'", nullptr,
                          nullptr, nullptr),
             SQLITE_OK);
    {
        Prompts prompts;
        QVERIFY(startProgram(folder.path()));
        QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.texts().join('\n')));
    }
    QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    QCOMPARE(fileVersion(folder), 0);
}

void SchemaVersionsTest::newerFileIsRefusedUnchanged() {
    ProgramFolder folder;
    folder.addDisc("Alien");
    folder.exec(QStringLiteral("PRAGMA user_version=%1").arg(newestSchemaVersion() + 2));
    const QByteArray before = folder.fileBytes();
    Prompts prompts;
    QVERIFY(!startProgram(folder.path()));
    QCOMPARE(prompts.texts(),
             QStringList(QStringLiteral("This collection was made by a newer version of Reelbox "
                                        "(schema %1; this version reads up to %2).")
                             .arg(newestSchemaVersion() + 2)
                             .arg(newestSchemaVersion())));
    QCOMPARE(endedWithStatus(), 1);
    QCOMPARE(folder.fileBytes(), before);
}

void SchemaVersionsTest::detailsIndexIsAddedWhenTheFileIsFree_data() {
    QTest::addColumn<bool>("otherProgramWrites");
    QTest::newRow("free") << false;
    QTest::newRow("another program writing") << true;
}

// A collection made before the details list had its index gets it at start;
// one another program is writing starts at once without it, the index left
// for a later start.
void SchemaVersionsTest::detailsIndexIsAddedWhenTheFileIsFree() {
    QFETCH(bool, otherProgramWrites);
    ProgramFolder folder;
    folder.exec("DROP INDEX idxDiscsDetails");
    folder.addDisc("Alien", {{"strStudio", "Fox"}});
    const auto hasIndex = [&folder] {
        return folder
                   .scalar("SELECT count(*) FROM sqlite_master WHERE name='idxDiscsDetails'")
                   .toInt() == 1;
    };
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(folder.databasePath().toUtf8().constData(), &other), SQLITE_OK);
    if (otherProgramWrites)
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE Discs SET strDirector='Scott'",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
    {
        Prompts prompts;
        QVERIFY(startProgram(folder.path()));
        QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.texts().join('\n')));
    }
    QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr),
             otherProgramWrites ? SQLITE_OK : SQLITE_ERROR);
    sqlite3_close(other);
    QCOMPARE(hasIndex(), !otherProgramWrites);
    QCOMPARE(folder.column(1, "strStudio").toString(), QStringLiteral("Fox"));
    QCOMPARE(folder.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

// A file of the layout before loans: the two tables are added, and the
// DVDs, their table's layout and every other table stay as they were.
void SchemaVersionsTest::todaysLayoutGainsTheLoanTablesAlone() {
    ProgramFolder folder;
    dropLoanTables(folder);
    folder.addDisc("Alien", {{"strStudio", "Fox"}, {"lngCurrentLocation", 2}});
    folder.addDisc("Brazil");
    const QString before = layoutAndRows(folder);
    {
        Prompts prompts;
        QVERIFY(startProgram(folder.path()));
        QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.texts().join('\n')));
    }
    QCOMPARE(fileVersion(folder), newestSchemaVersion());
    QCOMPARE(layoutAndRows(folder), before);
    QCOMPARE(folder.scalar("SELECT count(*) FROM Loans").toInt(), 0);
    QCOMPARE(folder.scalar("SELECT count(*) FROM Wishes").toInt(), 0);
    // Only one DVD can be out at a time.
    folder.exec("INSERT INTO Loans (lngID, strBorrower, datLent) VALUES (1, 'Ann', '2026-12-01')");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             folder.exec("INSERT INTO Loans (lngID, strBorrower, datLent) "
                                                  "VALUES (1, 'Bob', '2026-12-02')"));
}

// A file of the older version that has the tables already (written by a
// newer copy, say): nothing is written, its loans and version included.
void SchemaVersionsTest::fileWithTheLoanTablesIsLeftAsItIs() {
    ProgramFolder folder;
    folder.addDisc("Alien");
    folder.exec("PRAGMA user_version=1");
    folder.exec("INSERT INTO Loans (lngID, strBorrower, datLent) VALUES (1, 'Ann', '2026-12-01')");
    folder.exec("INSERT INTO Wishes (lngID) VALUES (1)");
    const QByteArray before = folder.fileBytes();
    {
        Prompts prompts;
        QVERIFY(startProgram(folder.path()));
        QVERIFY(prompts.messages.isEmpty());
    }
    QCOMPARE(folder.fileBytes(), before);
    QCOMPARE(fileVersion(folder), 1);
}

REELBOX_TEST_MAIN(SchemaVersionsTest)
#include "tst_schemaversions.moc"
