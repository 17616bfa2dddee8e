// The current DVD's properties write through to the file, with their guards.
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "clsDVD.h"
#include "globalCode.h"

class WriteThroughTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_global.reset(); m_folder.reset(); }

    void everySetReachesTheFileAtOnce();
    void guardedSetsSkipUnchangedValues();
    void openRecordGuardIgnoresSetsWhileClosed();
    void closeResetsHeldValuesButNotFlags();
    void emptyTextIsWrittenAsEmptyText();
    void loadingTurnsNullSummaryIntoEmptyText();
    void missingDiscShowsCorruptionMessage();

private:
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<globalCode> m_global;
    clsDVD& dvd() { return *m_global->currentDVD; }
};

void WriteThroughTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_global = std::make_unique<globalCode>(CollectionLocation::inProgramFolder(m_folder->path()));
    m_global->initDatabase();
}

void WriteThroughTest::everySetReachesTheFileAtOnce() {
    const qint32 lngID = m_folder->addDisc("Alien");
    dvd().fillDVD(lngID);
    dvd().setStrStudio("Fox");
    dvd().setCurCost(129900);
    dvd().setDatDatePurchased(36526.75);
    dvd().setIntRunningTime(-3600);
    dvd().setBlnDTS(true);
    dvd().setBytDiscFormat(3);
    dvd().setDblRatio(2.35);
    const QVariantMap row = m_folder->row(lngID);
    QCOMPARE(row["strStudio"].toString(), QStringLiteral("Fox"));
    QCOMPARE(row["curCost"].toLongLong(), 129900);
    QCOMPARE(row["datDatePurchased"].toDouble(), 36526.75);
    QCOMPARE(row["intRunningTime"].toInt(), -3600);
    QCOMPARE(row["blnDTS"].toInt(), 1);
    QCOMPARE(row["bytDiscFormat"].toInt(), 3);
    QCOMPARE(row["dblRatio"].toDouble(), 2.35);
    QCOMPARE(dvd().strStudio(), QStringLiteral("Fox"));
}

void WriteThroughTest::guardedSetsSkipUnchangedValues() {
    const qint32 lngID = m_folder->addDisc("Alien", {{"lngGenre", 2}, {"datDVDRelease", 36161.0},
                                                     {"datMovieYear", 36161.0}});
    dvd().fillDVD(lngID);
    quint32 changes = m_folder->fileChangeCounter();
    dvd().setLngGenre(2);
    dvd().setDatDVDRelease(36161.0);
    QCOMPARE(m_folder->fileChangeCounter(), changes);
    dvd().setDatMovieYear(36161.0);
    QCOMPARE(m_folder->fileChangeCounter(), ++changes);
    dvd().setLngGenre(3);
    QCOMPARE(m_folder->fileChangeCounter(), ++changes);
    QCOMPARE(m_folder->column(lngID, "lngGenre").toInt(), 3);
}

void WriteThroughTest::openRecordGuardIgnoresSetsWhileClosed() {
    const qint32 lngID = m_folder->addDisc("Alien", {{"bytDiscFormat", 2}, {"blnNTSCPAL", true}});
    dvd().fillDVD(lngID);
    dvd().closeDVD();
    const quint32 changes = m_folder->fileChangeCounter();
    dvd().setBytDiscFormat(1);
    dvd().setBlnNTSCPAL(false);
    dvd().setLngGenre(0);
    dvd().setLngRegion(0);
    QCOMPARE(m_folder->fileChangeCounter(), changes);
    QCOMPARE(dvd().bytDiscFormat(), quint8(0));
    QCOMPARE(dvd().blnNTSCPAL(), true);
}

void WriteThroughTest::closeResetsHeldValuesButNotFlags() {
    const qint32 lngID = m_folder->addDisc("Alien", {{"lngGenre", 2}, {"blnDTS", true}, {"strStudio", "Fox"}});
    dvd().closeDVD(); // nothing open: nothing changes
    dvd().fillDVD(lngID);
    dvd().closeDVD();
    QCOMPARE(dvd().lngID(), 0);
    QCOMPARE(dvd().strTitle(), QString());
    QCOMPARE(dvd().lngGenre(), 0);
    QCOMPARE(dvd().strStudio(), QString());
    QVERIFY(dvd().values().blnDTS);
    QVERIFY(!dvd().isOpen());
    dvd().deleteDVD(); // nothing open: nothing deleted
    QCOMPARE(m_folder->discCount(), 1);
}

void WriteThroughTest::emptyTextIsWrittenAsEmptyText() {
    const qint32 lngID = m_folder->addDisc("Alien", {{"strDirector", "Scott"}});
    dvd().fillDVD(lngID);
    dvd().setStrDirector(QString());
    QCOMPARE(m_folder->column(lngID, "strDirector"), QVariant(QString("")));
}

// Loading an old row holds an empty summary and the default covers; they
// reach the file with the next write, and not at all if the DVD is closed first.
void WriteThroughTest::loadingTurnsNullSummaryIntoEmptyText() {
    const qint32 lngID = m_folder->addDisc("Alien");
    QVERIFY(m_folder->column(lngID, "memSummary").isNull());
    dvd().fillDVD(lngID);
    QCOMPARE(dvd().memSummary(), QString(""));
    QCOMPARE(dvd().coverBytes(true), m_folder->frontCover());
    dvd().closeDVD();
    dvd().fillDVD(lngID);
    QVERIFY(m_folder->column(lngID, "memSummary").isNull());
    QVERIFY(m_folder->column(lngID, "binFrontImage").isNull());
    dvd().setStrStudio("Fox");
    QCOMPARE(m_folder->column(lngID, "memSummary"), QVariant(QString("")));
    QCOMPARE(m_folder->column(lngID, "binFrontImage").toByteArray(), m_folder->frontCover());
    QCOMPARE(m_folder->column(lngID, "binBackImage").toByteArray(), m_folder->backCover());
}

void WriteThroughTest::missingDiscShowsCorruptionMessage() {
    const qint32 lngID = m_folder->addDisc("Alien");
    dvd().fillDVD(lngID);
    Prompts prompts;
    dvd().fillDVD(lngID + 100);
    QCOMPARE(prompts.texts(), QStringList{QStringLiteral(
                                  "Error: Your database seems to be corrupted, a record could not be found for ID: %1")
                                                  .arg(lngID + 100)});
    QVERIFY(!dvd().isOpen());
    // Nothing of the previous DVD stays held for a record that is closed.
    QCOMPARE(dvd().lngID(), 0);
    QCOMPARE(dvd().strTitle(), QString());
}

REELBOX_TEST_MAIN(WriteThroughTest)
#include "tst_writethrough.moc"
