// The database layer: snapshots, writes through a recordset, optimistic locking.
#include "CollectionDatabase.h"
#include "DbError.h"
#include "FieldTypes.h"
#include "ProgramFolder.h"
#include "Recordset.h"
#include "ReelboxTest.h"

#include <QFile>
#include <sqlite3.h>

// Each test opens a new file at the newest layout and runs the database's prepared commands
// against it, using the folder's own statements to change the file beside the open recordset.
class RecordsetTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // The database is destroyed before the folder that holds its file.
    void cleanup() { m_db.reset(); m_folder.reset(); }

    void emptyTableGivesOpenRecordsetAtEnd();
    void discByIdSelectsByParameter();
    void addNewGetsDefaultsAndAHigherId();
    void fieldsCarryTypeCodes();
    void updateWritesOnlyChangedColumns();
    void updateRefusedWhenAnotherProgramChangedTheRow_data();
    void updateRefusedWhenAnotherProgramChangedTheRow();
    void anotherProgramsChangeToOtherColumnsIsKept();
    void deleteRemovesExactlyTheRow();
    void picturesAreReadOnlyWhenAskedFor();
    void closedRecordsetRefusesWork();

private:
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<CollectionDatabase> m_db;
};

void RecordsetTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_db = std::make_unique<CollectionDatabase>();
    m_db->openConnection(m_folder->databasePath());
    m_db->upgradeSchema();
    // The commands are prepared after the upgrade, so they run against the upgraded tables.
    m_db->prepareCommands();
}

void RecordsetTest::emptyTableGivesOpenRecordsetAtEnd() {
    // On an empty table each command still gives an open recordset, at its end rather than closed.
    for (Command* command : {&m_db->cmdTitles, &m_db->cmdAllDiscs, &m_db->cmdByID}) {
        Recordset rs = runCommand(*command);
        QCOMPARE(rs.state(), int(adStateOpen));
        QVERIFY(rs.eof());
    }
}

void RecordsetTest::discByIdSelectsByParameter() {
    m_folder->addDisc("Alien");
    const qint32 lngID = m_folder->addDisc("Brazil");
    // The by-id command takes exactly one parameter, named ID.
    QCOMPARE(m_db->cmdDiscByID.parameterCount(), 1);
    QCOMPARE(m_db->cmdDiscByID.parameterName(0), QStringLiteral("ID"));
    m_db->cmdDiscByID.setParameterValue(0, lngID);
    Recordset rs = runCommand(m_db->cmdDiscByID);
    QCOMPARE(rs.recordCount(), 1);
    QCOMPARE(rs.value("strTitle").toString(), QStringLiteral("Brazil"));
    // An id with no row gives an empty result, not an error.
    m_db->cmdDiscByID.setParameterValue(0, -1);
    QVERIFY(runCommand(m_db->cmdDiscByID).eof());
}

void RecordsetTest::addNewGetsDefaultsAndAHigherId() {
    const qint32 lngOld = m_folder->addDisc("Old");
    m_folder->exec("DELETE FROM Discs");
    // An empty result is opened only to add a row through it.
    m_db->cmdDiscByID.setParameterValue(0, -1);
    Recordset rs = runCommand(m_db->cmdDiscByID);
    rs.addNew();
    rs.collect("strTitle", QStringLiteral("Alien"));
    rs.appendChunk("binFrontImage", QByteArray("ab"));
    // Chunks are appended in order, so the column holds "abcd".
    rs.appendChunk("binFrontImage", QByteArray("cd"));
    rs.update();
    // After update the recordset stands on the new row, whose id can be read.
    QVERIFY(!rs.eof());
    const qint32 lngNew = rs.value("lngID").toInt();
    QVERIFY(lngNew > lngOld);
    QCOMPARE(m_folder->column(lngNew, "binFrontImage").toByteArray(), QByteArray("abcd"));
    QCOMPARE(m_folder->column(lngNew, "curCost").toLongLong(), 0);
    QCOMPARE(m_folder->column(lngNew, "blnDTS").toInt(), 0);
    // The recordset's own row shows the default, not only the file.
    QCOMPARE(rs.value("lngGenre").toInt(), 0);
}

void RecordsetTest::fieldsCarryTypeCodes() {
    m_folder->addDisc("Alien");
    Recordset rs = runCommand(m_db->cmdAllDiscs);
    // The snapshot has 50 fields, lngID first and memSummary last.
    QCOMPARE(rs.fieldCount(), 50);
    const QVector<QPair<const char*, int>> expected = {
        {"lngID", adInteger},          {"strTitle", adVarWChar},        {"bytUserReview", adUnsignedTinyInt},
        {"datMovieYear", adDate},      {"curCost", adCurrency},         {"blnWidescreen", adBoolean},
        {"dblRatio", adDouble},        {"intRunningTime", adSmallInt},  {"binFrontImage", adLongVarBinary},
        {"binBackImage", adLongVarBinary}, {"memSummary", adLongVarWChar}};
    // Each field carries the type code of its column, e.g. adCurrency for curCost.
    for (const auto& [name, type] : expected)
        QCOMPARE(rs.field(rs.fieldIndex(name)).intType, type);
    QCOMPARE(rs.field(0).strName, QStringLiteral("lngID"));
    QCOMPARE(rs.field(49).strName, QStringLiteral("memSummary"));
}

void RecordsetTest::updateWritesOnlyChangedColumns() {
    const qint32 lngID = m_folder->addDisc("Alien", {{"strStudio", "Fox"}});
    m_db->cmdDiscByID.setParameterValue(0, lngID);
    Recordset rs = runCommand(m_db->cmdDiscByID);
    rs.collect("strDirector", QStringLiteral("Scott"));
    // Only the collected column is written; the studio stays.
    rs.update();
    QCOMPARE(m_folder->column(lngID, "strDirector").toString(), QStringLiteral("Scott"));
    QCOMPARE(m_folder->column(lngID, "strStudio").toString(), QStringLiteral("Fox"));
    rs.collect("strDirector", QString(""));
    // The second update is checked against the value the first one wrote.
    rs.update();
    QCOMPARE(m_folder->column(lngID, "strDirector"), QVariant(QString("")));
}

void RecordsetTest::updateRefusedWhenAnotherProgramChangedTheRow_data() {
    QTest::addColumn<QString>("otherProgram");
    QTest::newRow("changed") << "UPDATE Discs SET strDirector='Cameron'";
    QTest::newRow("deleted") << "DELETE FROM Discs";
}

void RecordsetTest::updateRefusedWhenAnotherProgramChangedTheRow() {
    QFETCH(QString, otherProgram);
    const qint32 lngID = m_folder->addDisc("Alien", {{"strDirector", "Scott"}});
    m_db->cmdDiscByID.setParameterValue(0, lngID);
    Recordset rs = runCommand(m_db->cmdDiscByID);
    // The row changes after the recordset read it.
    m_folder->exec(otherProgram);
    const QVariantMap before = m_folder->row(lngID);
    rs.collect("strDirector", QStringLiteral("Fincher"));
    QVERIFY_THROWS_EXCEPTION(DbError, rs.update());
    // The refused update leaves the row as the other program left it.
    QCOMPARE(m_folder->row(lngID), before);
}

void RecordsetTest::anotherProgramsChangeToOtherColumnsIsKept() {
    const qint32 lngID = m_folder->addDisc("Alien");
    m_db->cmdDiscByID.setParameterValue(0, lngID);
    Recordset rs = runCommand(m_db->cmdDiscByID);
    m_folder->exec("UPDATE Discs SET strStudio='Fox'");
    rs.collect("strDirector", QStringLiteral("Scott"));
    // A change to a column this update does not write is kept.
    rs.update();
    QCOMPARE(m_folder->column(lngID, "strStudio").toString(), QStringLiteral("Fox"));
    QCOMPARE(m_folder->column(lngID, "strDirector").toString(), QStringLiteral("Scott"));
}

void RecordsetTest::deleteRemovesExactlyTheRow() {
    const qint32 lngKeep = m_folder->addDisc("Alien");
    const qint32 lngGone = m_folder->addDisc("Alien");
    m_db->cmdDiscByID.setParameterValue(0, lngGone);
    Recordset rs = runCommand(m_db->cmdDiscByID);
    // deleteCurrent only marks the row; update removes it.
    rs.deleteCurrent();
    rs.update();
    QCOMPARE(m_folder->discCount(), 1);
    QCOMPARE(m_folder->column(lngKeep, "strTitle").toString(), QStringLiteral("Alien"));
}

void RecordsetTest::closedRecordsetRefusesWork() {
    // A default-constructed recordset is closed, and collect and update throw rather than doing
    // nothing.
    Recordset rs;
    QCOMPARE(rs.state(), int(adStateClosed));
    QVERIFY_THROWS_EXCEPTION(DbError, rs.collect("strTitle", QString("x")));
    QVERIFY_THROWS_EXCEPTION(DbError, rs.update());
}

// A snapshot keeps no picture: opening the row reads neither picture into
// memory, one is read when asked for, and a stored one is let go of again.
void RecordsetTest::picturesAreReadOnlyWhenAskedFor() {
    // Each byte depends on its position, so bytes put in the wrong place do not compare equal.
    QByteArray picture(16 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < picture.size(); ++i)
        picture[i] = char(i * 7 + i / 4096);
    const qint32 lngID = m_folder->addDisc("Alien", {{"binFrontImage", picture}});
    // Returns how far SQLite's memory peak rose above its current use since the last reset.
    const auto engineHighWater = [](bool blnReset) {
        sqlite3_int64 current = 0, highest = 0;
        sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &current, &highest, blnReset ? 1 : 0);
        return highest - current;
    };
    engineHighWater(true);
    m_db->cmdDiscByID.setParameterValue(0, lngID);
    Recordset rs = runCommand(m_db->cmdDiscByID);
    // A peak under 2 MiB shows the snapshot never read the 16 MiB front picture.
    QVERIFY2(engineHighWater(false) < 2 * 1024 * 1024, "the snapshot read the picture");
    QVERIFY(!rs.isNull("binFrontImage"));
    QVERIFY(rs.isNull("binBackImage"));
    QVERIFY(rs.value("binBackImage").isNull());
    QCOMPARE(rs.value("binFrontImage").toByteArray(), picture);

    rs.collect("binBackImage", QByteArray("back"));
    rs.update();
    QCOMPARE(m_folder->column(lngID, "binBackImage").toByteArray(), QByteArray("back"));
    // After update the recordset reads back the bytes it wrote.
    QCOMPARE(rs.value("binBackImage").toByteArray(), QByteArray("back"));
    const QByteArray again = picture.left(200 * 1024); // more than one piece of the digest
    rs.collect("binBackImage", again);
    rs.update();
    rs.collect("binBackImage", again + "!");
    rs.update(); // the digest of what was written matches the file's
    QCOMPARE(m_folder->column(lngID, "binBackImage").toByteArray(), again + "!");
    const QString strFile = m_folder->filePath("picture.bin");
    for (const QByteArray& bytes : {picture.left(300 * 1024), picture.mid(7, 150 * 1024)}) {
        QFile file(strFile);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        // collectFile stages the file's path; its bytes are written when update runs.
        rs.collectFile("binBackImage", strFile);
        rs.update(); // the second checks the digest the first one took while writing
        QCOMPARE(m_folder->column(lngID, "binBackImage").toByteArray(), bytes);
    }
    // A null value clears the column, and the recordset reports it null too.
    rs.collect("binFrontImage", QVariant());
    rs.update();
    QVERIFY(rs.isNull("binFrontImage"));
    QVERIFY(m_folder->column(lngID, "binFrontImage").isNull());
}

REELBOX_TEST_MAIN(RecordsetTest)
#include "tst_recordset.moc"
