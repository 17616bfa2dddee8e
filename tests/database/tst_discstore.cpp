// The store of DVDs: typed rows, writes checked against what was read,
// pictures a piece at a time, transactions around many writes, and the
// orders the tree and the lists read in.
#include "CollectionDatabase.h"
#include "DbError.h"
#include "DiscIdentity.h"
#include "DiscStore.h"
#include "FieldTypes.h"
#include "LookupStore.h"
#include "ProgramFolder.h"
#include "ReelboxTest.h"
#include "TitleRows.h"
#include "Transaction.h"

#include <QFile>
#include <sqlite3.h>

class DiscStoreTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // The database is destroyed before the folder that holds its file, and both are rebuilt by
    // init, so no test sees rows or connections left by another.
    void cleanup() {
        m_db.reset();
        m_folder.reset();
    }

    void columnTableMatchesTheFile();
    void loadReadsTheRowOrNothing();
    void addGetsDefaultsAndAHigherId();
    void updateWritesOnlyChangedColumns();
    void updateRefusedWhenAnotherProgramChangedTheRow_data();
    void updateRefusedWhenAnotherProgramChangedTheRow();
    void anotherProgramsChangeToOtherColumnsIsKept();
    void deleteRemovesExactlyTheRowAsRead();
    void picturesAreReadOnlyWhenAskedFor();
    void heldTransactionCommitsManyWritesAtOnce();
    void titleRowsOrderNeverDependsOnTheEngine();
    void lookupRowsComeByID();
    void discIdentityFindsTheDVDItWasReadInto();
    void olderCollectionGetsTheIdentityWithTheFirstDisc();

private:
    // Returns a copy of the row as read, or ends the whole run with qFatal when no row has that
    // id, so it is only called for ids a test has just added.
    StoredDisc load(qint32 id) {
        std::optional<StoredDisc> disc = store().load(id);
        if (!disc)
            qFatal("no row %d", id);
        return *disc;
    }
    DiscStore& store() { return m_db->discStore; }
    // Builds a write that sets exactly one column, found through its DiscValues member by
    // discColumn, and carries no covers.
    static DiscWrite change(const DiscColumn::Member& member, const QVariant& value) {
        DiscWrite write;
        write.columns.append({&discColumn(member), value});
        return write;
    }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<CollectionDatabase> m_db;
};

// Every test starts from a new file brought to the newest layout, with no DVDs yet but with the
// lookup rows the schema puts in.
void DiscStoreTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_db = std::make_unique<CollectionDatabase>();
    m_db->openConnection(m_folder->databasePath());
    m_db->upgradeSchema();
}

// Each column of the file has its field, of the type its declaration names.
void DiscStoreTest::columnTableMatchesTheFile() {
    // Maps the Qt type of a DiscValues field to the type code its column's declaration must parse
    // to; doubles and strings are checked apart because each may match two codes.
    const QHash<int, int> typeOfField = {
        {qMetaTypeId<qint32>(), adInteger},         {qMetaTypeId<qint16>(), adSmallInt},
        {qMetaTypeId<quint8>(), adUnsignedTinyInt}, {qMetaTypeId<qint64>(), adCurrency},
        {qMetaTypeId<bool>(), adBoolean},           {qMetaTypeId<QString>(), adVarWChar}};
    sqlite3_stmt* stmt =
        m_db->dbConnection.prepare("SELECT name, type FROM pragma_table_info('Discs')");
    QStringList fileColumns;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString name =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        const int declared = fieldTypeFromDeclaration(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))));
        fileColumns << name;
        // The two covers and the identity have no entry in discColumns, so they are checked by
        // their declared type alone.
        if (name == coverColumn(Cover::Front) || name == coverColumn(Cover::Back)) {
            QCOMPARE(declared, int(adLongVarBinary));
            continue;
        }
        if (name == QLatin1String(kDiscIdentityColumn)) {
            QCOMPARE(declared, int(adVarWChar));
            continue;
        }
        // Every other column of the file must have a discColumns entry of the same name; a missing
        // one fails with that name.
        const auto column = std::find_if(discColumns().cbegin(), discColumns().cend(),
                                         [&](const DiscColumn& c) { return c.name == name; });
        QVERIFY2(column != discColumns().cend(), qPrintable(name));
        // The field's type comes from the value a default DiscValues gives for the column, so a
        // qint16 field such as the running time must be declared as adSmallInt.
        const int field = columnValue(DiscValues(), *column).userType();
        if (field == QMetaType::Double)
            QVERIFY2(declared == adDate || declared == adDouble, qPrintable(name));
        else if (field == QMetaType::QString)
            QVERIFY2(declared == adVarWChar || declared == adLongVarWChar, qPrintable(name));
        else
            QVERIFY2(typeOfField.value(field) == declared, qPrintable(name));
    }
    sqlite3_finalize(stmt);
    // The three extra file columns are the two covers and the identity, so discColumns can hold no
    // entries beyond the columns found above.
    QCOMPARE(fileColumns.size(), int(discColumns().size()) + 3);
    QCOMPARE(discColumns().front().name, QStringLiteral("lngID"));
}

void DiscStoreTest::loadReadsTheRowOrNothing() {
    // Before any add the table is empty, so id 1 gives nothing.
    QVERIFY(!store().load(1));
    m_folder->addDisc("Alien");
    // The values go straight into the file by column name, so load has to turn each one into its
    // field's type, e.g. 7020 into a qint16 running time.
    const qint32 id = m_folder->addDisc("Brazil", {{"lngGenre", 2},
                                                   {"blnDTS", true},
                                                   {"curCost", 199900},
                                                   {"datMovieYear", 28856.0},
                                                   {"intRunningTime", 7020}});
    const StoredDisc disc = load(id);
    QCOMPARE(disc.id(), id);
    QCOMPARE(disc.values.title, QStringLiteral("Brazil"));
    QCOMPARE(disc.values.genre, 2);
    QVERIFY(disc.values.dts);
    QCOMPARE(disc.values.cost, 199900);
    QCOMPARE(disc.values.movieYear, 28856.0);
    QCOMPARE(disc.values.runningTime, qint16(7020));
    // The summary was never set, and the stored value stays NULL rather than becoming an empty
    // string.
    QVERIFY(disc.storedValue(discColumn(&DiscValues::summary)).isNull());
    // No picture was stored, so both cover flags are false.
    QVERIFY(!disc.front && !disc.back);
    // A negative id gives nothing instead of throwing.
    QVERIFY(!store().load(-1));
    // newestId is the highest id present, here the second add's.
    QCOMPARE(store().newestId(), id);
}

void DiscStoreTest::addGetsDefaultsAndAHigherId() {
    const qint32 old = m_folder->addDisc("Old");
    m_folder->exec("DELETE FROM Discs");
    // With every row deleted newestId is 0, yet the next add still gets an id above the deleted
    // one.
    QCOMPARE(store().newestId(), 0);
    DiscValues values;
    values.title = QStringLiteral("Alien");
    // Front bytes are given and the back is an empty array, which leaves the back column NULL.
    const StoredDisc added = store().add(values, QByteArray("abcd"), QByteArray());
    QVERIFY(added.id() > old);
    QCOMPARE(m_folder->column(added.id(), "binFrontImage").toByteArray(), QByteArray("abcd"));
    QVERIFY(m_folder->column(added.id(), "binBackImage").isNull());
    // Columns not set in values get zero, false or an empty string, not NULL.
    QCOMPARE(m_folder->column(added.id(), "curCost").toLongLong(), 0);
    QCOMPARE(m_folder->column(added.id(), "blnDTS").toInt(), 0);
    QCOMPARE(m_folder->column(added.id(), "strStudio"), QVariant(QString("")));
    QCOMPARE(added.values.title, QStringLiteral("Alien"));
    QVERIFY(added.front && !added.back);
}

void DiscStoreTest::updateWritesOnlyChangedColumns() {
    const qint32 id = m_folder->addDisc("Alien", {{"strStudio", "Fox"}});
    StoredDisc disc = load(id);
    // Only the director is written; the studio set when the row was added stays as it was.
    store().update(disc, change(&DiscValues::director, QStringLiteral("Scott")));
    QCOMPARE(m_folder->column(id, "strDirector").toString(), QStringLiteral("Scott"));
    QCOMPARE(m_folder->column(id, "strStudio").toString(), QStringLiteral("Fox"));
    // update also changes disc in place, so the next write is checked against what this one wrote.
    QCOMPARE(disc.values.director, QStringLiteral("Scott"));
    // An empty string is stored as an empty string, not as NULL.
    store().update(disc, change(&DiscValues::director, QString("")));
    QCOMPARE(m_folder->column(id, "strDirector"), QVariant(QString("")));
    store().update(disc, change(&DiscValues::dts, true));
    // This write passes only because the check uses true, written just before, and not the false
    // first read.
    store().update(disc, change(&DiscValues::dts, false)); // checked against the written value
    QCOMPARE(m_folder->column(id, "blnDTS").toInt(), 0);
}

// Three ways the row can change between load and update: a written column, the whole row, or a
// cover that the write also sets.
void DiscStoreTest::updateRefusedWhenAnotherProgramChangedTheRow_data() {
    QTest::addColumn<QString>("otherProgram");
    QTest::newRow("changed") << "UPDATE Discs SET strDirector='Cameron'";
    QTest::newRow("deleted") << "DELETE FROM Discs";
    QTest::newRow("front cover changed") << "UPDATE Discs SET binFrontImage=x'00'";
}

// Refused, the file and the row as read stay as they were.
void DiscStoreTest::updateRefusedWhenAnotherProgramChangedTheRow() {
    QFETCH(QString, otherProgram);
    const qint32 id = m_folder->addDisc("Alien", {{"strDirector", "Scott"}});
    StoredDisc disc = load(id);
    m_folder->exec(otherProgram);
    const QVariantMap before = m_folder->row(id);
    DiscWrite write = change(&DiscValues::director, QStringLiteral("Fincher"));
    // The front cover goes in the same write, so the "front cover changed" row shows that covers
    // are part of the check.
    write.covers.append({Cover::Front, QByteArray("new"), QString(), false});
    QVERIFY_THROWS_EXCEPTION(DbError, store().update(disc, write));
    // Neither the director nor the cover reached the file: the refused write is all or nothing.
    QCOMPARE(m_folder->row(id), before);
    // disc keeps the values it was read with, and its front flag stays false.
    QCOMPARE(disc.values.director, QStringLiteral("Scott"));
    QVERIFY(!disc.front);
}

void DiscStoreTest::anotherProgramsChangeToOtherColumnsIsKept() {
    const qint32 id = m_folder->addDisc("Alien");
    StoredDisc disc = load(id);
    // Another program changes a column this write leaves alone, after the row was read.
    m_folder->exec("UPDATE Discs SET strStudio='Fox'");
    // The update still passes: as these tests show, only the columns being written are compared,
    // and the studio change is kept.
    store().update(disc, change(&DiscValues::director, QStringLiteral("Scott")));
    QCOMPARE(m_folder->column(id, "strStudio").toString(), QStringLiteral("Fox"));
    QCOMPARE(m_folder->column(id, "strDirector").toString(), QStringLiteral("Scott"));
}

void DiscStoreTest::deleteRemovesExactlyTheRowAsRead() {
    const qint32 keep = m_folder->addDisc("Alien");
    const qint32 gone = m_folder->addDisc("Alien");
    const StoredDisc changed = load(keep);
    m_folder->exec(QStringLiteral("UPDATE Discs SET strStudio='Fox' WHERE lngID=%1").arg(keep));
    // A delete compares the row as read, so a change to a column the program never touched, here
    // the studio, refuses it.
    QVERIFY_THROWS_EXCEPTION(DbError, store().remove(changed));
    // A freshly read row matches the file, and only that row goes.
    store().remove(load(gone));
    QCOMPARE(m_folder->discCount(), 1);
    QCOMPARE(m_folder->column(keep, "strStudio").toString(), QStringLiteral("Fox"));
}

// Loading a row reads neither picture into memory; one is read when asked
// for; a file's bytes go into the column a piece at a time, and each written
// picture's digest is what the next write is checked against.
void DiscStoreTest::picturesAreReadOnlyWhenAskedFor() {
    // Each byte depends on its position, and the i / 4096 term shifts every 4096-byte block
    // against its neighbours, so bytes put in the wrong place do not compare equal.
    QByteArray picture(16 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < picture.size(); ++i)
        picture[i] = char(i * 7 + i / 4096);
    const qint32 id = m_folder->addDisc("Alien", {{"binFrontImage", picture}});
    // Resetting sets SQLite's high-water mark to the memory in use now; the value returned is how
    // much more the engine held at its peak since then.
    const auto engineHighWater = [](bool reset) {
        sqlite3_int64 current = 0, highest = 0;
        sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &current, &highest, reset ? 1 : 0);
        return highest - current;
    };
    engineHighWater(true);
    StoredDisc disc = load(id);
    // A peak under 2 MiB shows load never brought the 16 MiB front picture into the engine's
    // memory.
    QVERIFY2(engineHighWater(false) < 2 * 1024 * 1024, "loading read the picture");
    QVERIFY(disc.front && !disc.back);
    // With no back picture stored, the bytes read are null rather than empty.
    QVERIFY(store().coverBytes(id, Cover::Back).isNull());
    QCOMPARE(store().coverBytes(id, Cover::Front), picture);

    // Each call updates the same disc, so the digest it keeps for the back cover moves on with
    // every write.
    const auto writeBack = [&](CoverWrite cover) {
        DiscWrite write;
        write.covers.append(cover);
        store().update(disc, write);
    };
    writeBack({Cover::Back, QByteArray("back"), QString(), false});
    QCOMPARE(m_folder->column(id, "binBackImage").toByteArray(), QByteArray("back"));
    const QByteArray again = picture.left(200 * 1024); // more than one piece of the digest
    writeBack({Cover::Back, again, QString(), false});
    // Passes only if the digest taken while writing the previous 200 KiB matches what the file now
    // holds.
    writeBack({Cover::Back, again + "!", QString(), false});
    QCOMPARE(m_folder->column(id, "binBackImage").toByteArray(), again + "!");
    const QString path = m_folder->filePath("picture.bin");
    // The second file is shorter than the first and starts at offset 7, so no byte of the 300 KiB
    // picture may remain.
    for (const QByteArray& bytes : {picture.left(300 * 1024), picture.mid(7, 150 * 1024)}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        // With no bytes and a path given, the picture is read from the file.
        writeBack({Cover::Back, QByteArray(), path, false}); // the second checks the first's digest
        QCOMPARE(m_folder->column(id, "binBackImage").toByteArray(), bytes);
    }
    DiscWrite clear;
    // The last flag set to true clears the front cover: the column becomes NULL and disc's flag
    // goes false.
    clear.covers.append({Cover::Front, QByteArray(), QString(), true});
    store().update(disc, clear);
    QVERIFY(!disc.front);
    QVERIFY(m_folder->column(id, "binFrontImage").isNull());
    // A missing file throws, and the back column keeps the 150 KiB picture from the second file.
    QVERIFY_THROWS_EXCEPTION(
        DbError, writeBack({Cover::Back, QByteArray(), m_folder->filePath("none"), false}));
    QCOMPARE(m_folder->column(id, "binBackImage").toByteArray(), picture.mid(7, 150 * 1024));
}

// Many writes reach the file with one commit; leaving without it takes them all back.
void DiscStoreTest::heldTransactionCommitsManyWritesAtOnce() {
    const qint32 id = m_folder->addDisc("Alien");
    // The test expects this counter to rise by one for each commit written to the file.
    const quint32 changes = m_folder->fileChangeCounter();
    DiscValues heat;
    heat.title = QStringLiteral("Heat");
    {
        // Going out of scope without commit takes back both the update and the add.
        Transaction abandoned(m_db->dbConnection);
        StoredDisc disc = load(id);
        store().update(disc, change(&DiscValues::studio, QStringLiteral("Fox")));
        store().add(heat, QByteArray(), QByteArray());
    }
    // Heat's add was taken back and the studio is still empty.
    QCOMPARE(m_folder->discCount(), 1);
    QCOMPARE(m_folder->column(id, "strStudio").toString(), QString(""));
    Transaction writing(m_db->dbConnection);
    StoredDisc disc = load(id);
    store().update(disc, change(&DiscValues::studio, QStringLiteral("Fox")));
    store().update(disc, change(&DiscValues::director, QStringLiteral("Scott")));
    store().add(heat, QByteArray("f"), QByteArray());
    // Three writes inside the held transaction change nothing in the file yet.
    QCOMPARE(m_folder->fileChangeCounter(), changes);
    writing.commit();
    // One commit writes all three at once.
    QCOMPARE(m_folder->fileChangeCounter(), changes + 1);
    QCOMPARE(m_folder->discCount(), 2);
    QCOMPARE(m_folder->column(id, "strDirector").toString(), QStringLiteral("Scott"));
}

// Equal titles and categories fall to the id, whatever index the engine picks.
void DiscStoreTest::titleRowsOrderNeverDependsOnTheEngine() {
    // The rows are added in an order unlike any of the orders expected below.
    const qint32 b1 = m_folder->addDisc("b", {{"lngGenre", 2}});
    const qint32 accented = m_folder->addDisc(QString::fromUtf8("Á"), {{"lngGenre", 1}});
    const qint32 b2 = m_folder->addDisc("b", {{"lngGenre", 1}});
    const qint32 a = m_folder->addDisc("a", {{"lngGenre", 2}});
    const qint32 b3 = m_folder->addDisc("b", {{"lngGenre", 2}});
    // The drops stay, so the third run has neither index: the same orders must come with both
    // indexes, without the title index, and without either.
    for (const char* index : {"", "DROP INDEX idxDiscsTitle", "DROP INDEX idxDiscsGenre"}) {
        if (*index)
            m_folder->exec(index);
        const TitleRows flat = readTitleRows(m_db->dbConnection, categoryColumn(QString()));
        // "Á" falls between "a" and "b", and the three "b" rows follow their ids.
        QCOMPARE(flat.ids, (std::vector<qint32>{a, accented, b1, b2, b3}));
        QVERIFY(flat.categories.empty());
        const TitleRows grouped = readTitleRows(m_db->dbConnection, categoryColumn("Genre"));
        // Genre 1 comes before genre 2; within genre 2 the two "b" rows follow their ids after
        // "a".
        QCOMPARE(grouped.ids, (std::vector<qint32>{b2, accented, a, b1, b3}));
        // One category per row, in step with ids.
        QCOMPARE(grouped.categories, (std::vector<qint64>{1, 1, 2, 2, 2}));
        // title(0) is the title of the first row in this order, b2's "b".
        QCOMPARE(grouped.title(0), QStringLiteral("b"));
    }
}

void DiscStoreTest::lookupRowsComeByID() {
    // The genre rows come by ascending id; the four ids are not consecutive, running from 1 to 7.
    const QVector<LookupRow> genres = readLookupRows(m_db->dbConnection, Lookup::Genre);
    QCOMPARE(genres.size(), 4);
    QCOMPARE(genres.first().id, 1);
    QCOMPARE(genres.last().id, 7);
    QCOMPARE(genres.last().name, QStringLiteral("Horror (Classic)"));
    const QVector<LookupRow> places = readLookupRows(m_db->dbConnection, Lookup::CurrentLocation);
    QCOMPARE(places.size(), 2);
    QCOMPARE(places.at(1).name, QStringLiteral("Lent Out"));
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
REELBOX_TEST_MAIN(DiscStoreTest)
#include "tst_discstore.moc"

// A disc read into a DVD is known again by its identity, and only by it.
void DiscStoreTest::discIdentityFindsTheDVDItWasReadInto() {
    Connection& connection = m_db->dbConnection;
    const qint32 alien = m_folder->addDisc("Alien");
    const qint32 heat = m_folder->addDisc("Heat");
    // Stores the identity for Heat alone.
    setDiscIdentity(connection, heat, QStringLiteral("0f1e2d3c"));
    // One differing character finds nothing: the identity must match exactly.
    QVERIFY(!findDiscByIdentity(connection, QStringLiteral("0f1e2d3d")));
    QVERIFY(!findDiscByIdentity(connection, QString()));
    const std::optional<KnownDisc> known = findDiscByIdentity(connection, QStringLiteral("0f1e2d3c"));
    QVERIFY(known);
    QCOMPARE(known->id, heat);
    QCOMPARE(known->title, QStringLiteral("Heat"));
    // Alien's identity column is left empty by setting Heat's.
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT strDiscID FROM Discs WHERE lngID=%1").arg(alien))
                 .toString(),
             QString());

    // A DVD deleted since: its disc is no longer known.
    m_folder->exec(QStringLiteral("DELETE FROM Discs WHERE lngID=%1").arg(heat));
    // The identity went with its row, so nothing is found.
    QVERIFY(!findDiscByIdentity(connection, QStringLiteral("0f1e2d3c")));
}

// A collection made before discs were read is not changed by opening it; the
// first identity kept adds the column, the file's version unchanged.
void DiscStoreTest::olderCollectionGetsTheIdentityWithTheFirstDisc() {
    // The database is closed before the file's layout is changed under it.
    m_db.reset();
    // The index on strDiscID is dropped first, since SQLite will not drop a column that an index
    // uses.
    m_folder->exec(QStringLiteral("DROP INDEX idxDiscsDiscID; ALTER TABLE Discs DROP COLUMN strDiscID"));
    const qint32 alien = m_folder->addDisc("Alien");
    const QByteArray before = m_folder->fileBytes();
    const int version = m_folder->scalar(QStringLiteral("PRAGMA user_version")).toInt();
    m_db = std::make_unique<CollectionDatabase>();
    m_db->openConnection(m_folder->databasePath());
    m_db->upgradeSchema();
    // Opening and upgrading a file without the identity column writes nothing to it.
    QCOMPARE(m_folder->fileBytes(), before);
    Connection& connection = m_db->dbConnection;
    // A lookup on such a file finds nothing instead of failing.
    QVERIFY(!findDiscByIdentity(connection, QStringLiteral("0f1e2d3c")));

    Transaction writing(connection);
    // The first identity stored adds the column, inside the same transaction as the write.
    setDiscIdentity(connection, alien, QStringLiteral("0f1e2d3c"));
    writing.commit();
    QCOMPARE(findDiscByIdentity(connection, QStringLiteral("0f1e2d3c"))->id, alien);
    // Adding the column leaves the schema version unchanged.
    QCOMPARE(m_folder->scalar(QStringLiteral("PRAGMA user_version")).toInt(), version);
}
