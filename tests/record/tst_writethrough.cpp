// The current DVD's properties write through to the file, with their guards.
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "CurrentDisc.h"
#include "Session.h"

// Drives a Session's current DVD with no window. Each set writes to the file at once, some sets
// skip values equal to what is held, and no set writes while no record is open.
class WriteThroughTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_session.reset(); m_folder.reset(); }

    void everySetReachesTheFileAtOnce();
    void guardedSetsSkipUnchangedValues();
    void openRecordGuardIgnoresSetsWhileClosed();
    void closeResetsHeldValuesButNotFlags();
    void emptyTextIsWrittenAsEmptyText();
    void loadingTurnsNullSummaryIntoEmptyText();
    void missingDiscGivesCorruptionMessage();

private:
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<Session> m_session;
    // The session's current DVD, valid only after init has made the session.
    CurrentDisc& dvd() { return *m_session->currentDisc; }
    // Sets the field of the column through the current DVD, as the window does.
    void set(const char* column, const QVariant& value) {
        // discColumn maps the column name to the field that setField takes.
        dvd().setField(discColumn(QString::fromLatin1(column)), value);
    }
};

void WriteThroughTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_session = std::make_unique<Session>(CollectionLocation::inProgramFolder(m_folder->path()));
    // initDatabase runs before any case calls loadDisc on the session's file.
    m_session->initDatabase();
}

void WriteThroughTest::everySetReachesTheFileAtOnce() {
    const qint32 id = m_folder->addDisc("Alien");
    // Loading opens the record. The sets that follow cover text, a cost in ten-thousandths, a date
    // value with a time part, a negative running time, a flag, a byte and a double.
    dvd().loadDisc(id);
    set("strStudio", "Fox");
    set("curCost", 129900);
    set("datDatePurchased", 36526.75);
    set("intRunningTime", -3600);
    set("blnDTS", true);
    set("bytDiscFormat", 3);
    set("dblRatio", 2.35);
    // The row is read straight from the file after the last set, with no close or save in between.
    const QVariantMap row = m_folder->row(id);
    QCOMPARE(row["strStudio"].toString(), QStringLiteral("Fox"));
    QCOMPARE(row["curCost"].toLongLong(), 129900);
    QCOMPARE(row["datDatePurchased"].toDouble(), 36526.75);
    QCOMPARE(row["intRunningTime"].toInt(), -3600);
    // A flag is stored as 1.
    QCOMPARE(row["blnDTS"].toInt(), 1);
    QCOMPARE(row["bytDiscFormat"].toInt(), 3);
    QCOMPARE(row["dblRatio"].toDouble(), 2.35);
    // The held value follows the set as well as the file.
    QCOMPARE(dvd().studio(), QStringLiteral("Fox"));
}

void WriteThroughTest::guardedSetsSkipUnchangedValues() {
    const qint32 id = m_folder->addDisc("Alien", {{"lngGenre", 2}, {"datDVDRelease", 36161.0},
                                                     {"datMovieYear", 36161.0}});
    dvd().loadDisc(id);
    quint32 changes = m_folder->fileChangeCounter();
    set("lngGenre", 2);
    set("datDVDRelease", 36161.0);
    // Genre and DVD release equal what is held, so neither writes.
    QCOMPARE(m_folder->fileChangeCounter(), changes);
    set("datMovieYear", 36161.0);
    // The movie year is written even when equal, so the counter goes up by one.
    QCOMPARE(m_folder->fileChangeCounter(), ++changes);
    set("lngGenre", 3);
    // A different genre writes once and reaches the file.
    QCOMPARE(m_folder->fileChangeCounter(), ++changes);
    QCOMPARE(m_folder->column(id, "lngGenre").toInt(), 3);
}

void WriteThroughTest::openRecordGuardIgnoresSetsWhileClosed() {
    const qint32 id = m_folder->addDisc("Alien", {{"bytDiscFormat", 2}, {"blnNTSCPAL", true}});
    dvd().loadDisc(id);
    dvd().closeDisc();
    // The counter is read after closeDisc, so any write that closing makes is left out.
    const quint32 changes = m_folder->fileChangeCounter();
    set("bytDiscFormat", 1);
    set("blnNTSCPAL", false);
    set("lngGenre", 0);
    set("lngRegion", 0);
    // None of the four sets reached the file.
    QCOMPARE(m_folder->fileChangeCounter(), changes);
    // Format reads 0 because closing reset it, not because of the set to 1. ntscPal still holds
    // the loaded true, since closing leaves flags as they were.
    QCOMPARE(dvd().discFormat(), quint8(0));
    QCOMPARE(dvd().ntscPal(), true);
}

void WriteThroughTest::closeResetsHeldValuesButNotFlags() {
    const qint32 id = m_folder->addDisc("Alien", {{"lngGenre", 2}, {"blnDTS", true}, {"strStudio", "Fox"}});
    dvd().closeDisc(); // nothing open: nothing changes
    dvd().loadDisc(id);
    dvd().closeDisc();
    // After a close the id, title, genre and studio go back to zero and empty.
    QCOMPARE(dvd().id(), 0);
    QCOMPARE(dvd().title(), QString());
    QCOMPARE(dvd().genre(), 0);
    QCOMPARE(dvd().studio(), QString());
    // The loaded DTS flag is still held after the close.
    QVERIFY(dvd().values().dts);
    QVERIFY(!dvd().isOpen());
    dvd().deleteDisc(); // nothing open: nothing deleted
    // deleteDisc with no record open leaves the one row in place.
    QCOMPARE(m_folder->discCount(), 1);
}

void WriteThroughTest::emptyTextIsWrittenAsEmptyText() {
    const qint32 id = m_folder->addDisc("Alien", {{"strDirector", "Scott"}});
    dvd().loadDisc(id);
    set("strDirector", QString());
    // A null QString is written as empty text, not null.
    QCOMPARE(m_folder->column(id, "strDirector"), QVariant(QString("")));
}

// Loading an old row holds an empty summary and the default covers; they
// reach the file with the next write, and not at all if the DVD is closed first.
void WriteThroughTest::loadingTurnsNullSummaryIntoEmptyText() {
    const qint32 id = m_folder->addDisc("Alien");
    QVERIFY(m_folder->column(id, "memSummary").isNull());
    dvd().loadDisc(id);
    // What is held is an empty summary and the default front cover, while the file still has
    // nulls.
    QCOMPARE(dvd().summary(), QString(""));
    QCOMPARE(dvd().coverBytes(true), m_folder->frontCover());
    dvd().closeDisc();
    dvd().loadDisc(id);
    // Closing and loading again still leaves both columns null, so loading by itself never writes
    // them.
    QVERIFY(m_folder->column(id, "memSummary").isNull());
    QVERIFY(m_folder->column(id, "binFrontImage").isNull());
    set("strStudio", "Fox");
    // The first set writes the held empty summary and both default covers along with the studio.
    QCOMPARE(m_folder->column(id, "memSummary"), QVariant(QString("")));
    QCOMPARE(m_folder->column(id, "binFrontImage").toByteArray(), m_folder->frontCover());
    QCOMPARE(m_folder->column(id, "binBackImage").toByteArray(), m_folder->backCover());
}

// The message comes back to the caller: the window shows it, the DVD shows nothing.
void WriteThroughTest::missingDiscGivesCorruptionMessage() {
    const qint32 id = m_folder->addDisc("Alien");
    // A first load that finds its row, so there is something held when the second load fails.
    QVERIFY(dvd().loadDisc(id).found);
    Prompts prompts;
    // id + 100 names no row.
    const DiscLoad load = dvd().loadDisc(id + 100);
    QVERIFY(!load.found);
    QCOMPARE(load.message,
             QStringLiteral("Error: Your database seems to be corrupted, a record could not be "
                            "found for ID: %1")
                 .arg(id + 100));
    // loadDisc itself puts up no prompt; the message is only returned in the DiscLoad.
    QCOMPARE(prompts.texts(), QStringList());
    QVERIFY(!dvd().isOpen());
    // Nothing of the previous DVD stays held for a record that is closed.
    QCOMPARE(dvd().id(), 0);
    QCOMPARE(dvd().title(), QString());
}

REELBOX_TEST_MAIN(WriteThroughTest)
#include "tst_writethrough.moc"
