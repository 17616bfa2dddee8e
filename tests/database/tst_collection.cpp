// The collection's announcements: each write of this program once, after
// its commit and with what it changed; nothing for a write rolled back; a
// change by another program found through the file's data version.
#include "Collection.h"
#include "DbError.h"
#include "ProgramFolder.h"
#include "ReelboxTest.h"
#include "Transaction.h"

#include <QSignalSpy>

namespace {
// Every announcement in the order made, as "added 3", "changed 3 strTitle,strStudio"...
class Heard : public QObject {
public:
    // Each connection uses this object as its context, so the lambdas are disconnected when Heard
    // is destroyed. Each lambda appends one string in the form shown above.
    explicit Heard(Collection& collection) {
        connect(&collection, &Collection::discAdded, this,
                [this](qint32 id) { said << QStringLiteral("added %1").arg(id); });
        connect(&collection, &Collection::discRemoved, this,
                [this](qint32 id) { said << QStringLiteral("removed %1").arg(id); });
        connect(&collection, &Collection::discChanged, this,
                [this](qint32 id, const QStringList& columns) {
                    said << QStringLiteral("changed %1 %2").arg(id).arg(columns.join(','));
                });
        connect(&collection, &Collection::lookupsChanged, this,
                [this] { said << QStringLiteral("lookups"); });
        connect(&collection, &Collection::replaced, this,
                [this] { said << QStringLiteral("replaced"); });
    }
    // What was said, the queued announcements included; forgotten once taken.
    QStringList take() {
        // processEvents delivers queued announcements first. std::exchange then hands back the
        // list and leaves it empty, so each take returns only what was said since the previous
        // one.
        QCoreApplication::processEvents();
        return std::exchange(said, {});
    }
    QStringList said;
};
} // namespace

class CollectionTest : public QObject {
    Q_OBJECT

private slots:
    // Before each test, this builds a fresh folder with one disc, Alien with studio Fox, and opens
    // the collection on its database. cleanup releases the collection before the folder, in the
    // reverse order of creation.
    void init() {
        m_folder = std::make_unique<ProgramFolder>();
        m_alien = m_folder->addDisc("Alien", {{"strStudio", "Fox"}});
        m_collection = std::make_unique<Collection>();
        m_collection->open(m_folder->databasePath());
    }
    void cleanup() {
        m_collection.reset();
        m_folder.reset();
    }

    void ownWritesAreAnnouncedOnceAfterTheirCommit();
    void rolledBackWriteSaysNothing();
    void manyDiscsInOneCommitReplaceTheCollection();
    void anotherProgramsWriteIsFoundThroughTheDataVersion();

private:
    // This loads the row as currently stored, so any write made through it starts from the latest
    // values.
    StoredDisc alien() { return *m_collection->discs().load(m_alien); }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<Collection> m_collection;
    qint32 m_alien = 0;
};

void CollectionTest::ownWritesAreAnnouncedOnceAfterTheirCommit() {
    Heard heard(*m_collection);
    DiscStore& discs = m_collection->discs();

    StoredDisc disc = alien();
    DiscWrite write;
    write.columns.append({&discColumn(&DiscValues::title), QStringLiteral("Aliens")});
    // Fox equals the stored studio, so the announcement lists only strTitle and strDirector.
    write.columns.append({&discColumn(&DiscValues::studio), QStringLiteral("Fox")}); // as stored
    write.columns.append({&discColumn(&DiscValues::director), QStringLiteral("Cameron")});
    discs.update(disc, write);
    QCOMPARE(heard.take(), QStringList{QStringLiteral("changed %1 strTitle,strDirector").arg(m_alien)});

    DiscValues values;
    values.title = QStringLiteral("Brazil");
    const qint32 brazil = discs.add(values, {}, {}).id();
    QCOMPARE(heard.take(), QStringList{QStringLiteral("added %1").arg(brazil)});

    discs.remove(*discs.load(brazil));
    QCOMPARE(heard.take(), QStringList{QStringLiteral("removed %1").arg(brazil)});

    // Inside a held transaction nothing is said before its commit, then all at once.
    {
        // The Genres insert produces "lookups". After the commit the test expects it first,
        // followed by the added disc and then the changed one.
        Transaction holding(m_collection->connection());
        const qint32 casablanca = discs.add(values, {}, {}).id();
        m_collection->connection().execute(
            QStringLiteral("INSERT INTO Genres (lngGenre, strGenre) VALUES (40, 'Noir')"));
        disc = alien();
        DiscWrite retitle;
        retitle.columns.append({&discColumn(&DiscValues::title), QStringLiteral("Alien 3")});
        discs.update(disc, retitle);
        QCOMPARE(heard.take(), QStringList());
        holding.commit();
        QCOMPARE(heard.take(), (QStringList{QStringLiteral("lookups"),
                                            QStringLiteral("added %1").arg(casablanca),
                                            QStringLiteral("changed %1 strTitle").arg(m_alien)}));
    }

    // A statement of its own, outside a transaction, once the event loop turns.
    m_collection->connection().execute(
        QStringLiteral("UPDATE Discs SET binFrontImage = x'00' WHERE lngID = %1").arg(m_alien));
    QCOMPARE(heard.take(), QStringList{QStringLiteral("changed %1 binFrontImage").arg(m_alien)});
}

void CollectionTest::rolledBackWriteSaysNothing() {
    Heard heard(*m_collection);
    {
        Transaction abandoned(m_collection->connection());
        DiscValues values;
        values.title = QStringLiteral("Brazil");
        m_collection->discs().add(values, {}, {});
        StoredDisc disc = alien();
        DiscWrite write;
        write.columns.append({&discColumn(&DiscValues::title), QStringLiteral("Aliens")});
        m_collection->discs().update(disc, write);
    }
    // A write refused because another program changed the row.
    StoredDisc disc = alien();
    // The other connection changes the studio after the disc was loaded. The update from the stale
    // copy must throw DbError and announce nothing.
    m_folder->exec(QStringLiteral("UPDATE Discs SET strStudio = 'MGM' WHERE lngID = %1").arg(m_alien));
    DiscWrite write;
    write.columns.append({&discColumn(&DiscValues::studio), QStringLiteral("Warner")});
    QVERIFY_THROWS_EXCEPTION(DbError, m_collection->discs().update(disc, write));
    QCOMPARE(heard.take(), QStringList());
    QCOMPARE(m_folder->discCount(), 1);
}

void CollectionTest::manyDiscsInOneCommitReplaceTheCollection() {
    Heard heard(*m_collection);
    Transaction importing(m_collection->connection());
    DiscValues values;
    // The loop runs from 0 through kMostSingleChanges inclusive, adding one more disc than that
    // limit in a single commit. The result must be one "replaced" instead of one "added" per disc.
    for (int i = 0; i <= Collection::kMostSingleChanges; ++i) {
        values.title = QStringLiteral("Copy %1").arg(i);
        m_collection->discs().add(values, {}, {});
    }
    importing.commit();
    QCOMPARE(heard.take(), QStringList{QStringLiteral("replaced")});
}

void CollectionTest::anotherProgramsWriteIsFoundThroughTheDataVersion() {
    Heard heard(*m_collection);
    // Before any foreign write, nothing is reported. The first check after the foreign write
    // returns true and announces "replaced". The second returns false because the new data version
    // is already recorded.
    QVERIFY(!m_collection->checkForeignChanges());
    m_folder->exec(QStringLiteral("UPDATE Discs SET strTitle = 'Aliens' WHERE lngID = %1").arg(m_alien));
    QCOMPARE(heard.take(), QStringList()); // the other connection's write runs no hook here
    QVERIFY(m_collection->checkForeignChanges());
    QVERIFY(!m_collection->checkForeignChanges());
    QCOMPARE(heard.take(), QStringList{QStringLiteral("replaced")});
    // The program's own writes leave the data version as it is.
    StoredDisc disc = alien();
    DiscWrite write;
    // The foreign write made the title Aliens, so setting Alien is a real change. It is announced
    // as such without being mistaken for a foreign one.
    write.columns.append({&discColumn(&DiscValues::title), QStringLiteral("Alien")});
    m_collection->discs().update(disc, write);
    QVERIFY(!m_collection->checkForeignChanges());
    QCOMPARE(heard.take(), QStringList{QStringLiteral("changed %1 strTitle").arg(m_alien)});
}

REELBOX_TEST_MAIN(CollectionTest)
#include "tst_collection.moc"
