// The undo commands without a window, against a real collection file: each
// one made by its first redo(), taken back and made again; refused, with
// the stack where it was, when another program changed what it would write
// over; and a write the file refuses leaving the stack where it was too.
#include "Collection.h"
#include "DbError.h"
#include "LoanUndoCommands.h"
#include "LoanStore.h"
#include "ProgramFolder.h"
#include "ReelboxTest.h"
#include "Transaction.h"
#include "UndoCommands.h"
#include "UndoStore.h"
#include "WishList.h"

#include <QUndoStack>
#include <sqlite3.h>

namespace {
// One value per kind of change the tests make through a command; make and prepare switch on it and
// the data functions pass it as a column, for which Q_DECLARE_METATYPE registers it.
enum class Kind { Field, Picture, Add, Delete, Import, Lend, Return, Wish, Owned };

// Hands the write to attemptWrite and returns its WriteResult, the value each first-write callback
// given to UndoCommand::push returns.
WriteResult written(const std::function<void()>& write) {
    return attemptWrite(write);
}
} // namespace
Q_DECLARE_METATYPE(Kind)

class UndoCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void doUndoRedo_data();
    void doUndoRedo();
    void refusedAfterAnotherProgramsChange_data();
    void refusedAfterAnotherProgramsChange();
    void refusedOrUnchangedFirstWriteLeavesNoStep();
    void failedWriteLeavesTheStackWhereItWas();
    void lendingALentDvdIsRefused();

private:
    // What the change of this kind starts from: a loan to return, a DVD wanted.
    void prepare(Kind kind);
    // Makes the change of this kind by pushing its command; the id it touched.
    qint32 make(Kind kind);
    // Loads Alien's stored row afresh on each call, so each write starts from what the file holds
    // at that moment.
    StoredDisc alien() { return *m_collection->discs().load(m_alien); }
    Loan lendAlien();
    QVariantMap everything(); // every row of Discs and Genres, pictures included

    // The members depend on one another from the folder up: the collection opens the folder's
    // file, the store uses the collection's connection, and the stack's commands hold the store;
    // cleanup resets them in the reverse order.
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<Collection> m_collection;
    std::unique_ptr<UndoStore> m_store;
    std::unique_ptr<QUndoStack> m_stack;
    qint32 m_alien = 0;
};

void UndoCommandsTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    // Alien starts with studio Fox, genre 1 and a front picture, the values Field, Picture and
    // Delete change or remove; Brazil has only a title.
    m_alien = m_folder->addDisc("Alien", {{"strStudio", "Fox"}, {"lngGenre", 1},
                                          {"binFrontImage", QByteArray("front")}});
    m_folder->addDisc("Brazil");
    m_collection = std::make_unique<Collection>();
    m_collection->open(m_folder->databasePath());
    // The undo store is built on the same connection the collection writes through.
    m_store = std::make_unique<UndoStore>(m_collection->connection());
    m_stack = std::make_unique<QUndoStack>();
}

void UndoCommandsTest::cleanup() {
    m_stack.reset();
    m_store.reset();
    m_collection.reset();
    m_folder.reset();
}

QVariantMap UndoCommandsTest::everything() {
    QVariantMap all;
    // group_concat gives the ids as one comma-joined text such as "1,2", and NULL when Discs is
    // empty, which SkipEmptyParts turns into no ids.
    const QString ids = QStringLiteral("SELECT group_concat(lngID) FROM Discs");
    all.insert(QStringLiteral("ids"), m_folder->scalar(ids));
    for (const QString& id : m_folder->scalar(ids).toString().split(',', Qt::SkipEmptyParts)) {
        all.insert(id, m_folder->row(id.toInt()));
        // Both pictures are compared as hex text joined by '/', so a single changed cover byte
        // changes the map.
        all.insert(id + QStringLiteral(" pictures"),
                   m_folder->scalar(QStringLiteral("SELECT hex(binFrontImage) || '/' || "
                                                   "hex(binBackImage) FROM Discs WHERE lngID = %1")
                                        .arg(id)));
    }
    // Each genre is its id followed straight by its name, so genre 40 named Noir reads "40Noir".
    all.insert(QStringLiteral("genres"),
               m_folder->scalar("SELECT group_concat(lngGenre || strGenre) FROM Genres"));
    all.insert(QStringLiteral("loans"),
               m_folder->scalar("SELECT group_concat(lngLoanID || '/' || lngID || '/' || "
                                "strBorrower || '/' || datLent || '/' || datDue || '/' || "
                                "datReturned || '/' || memNote, '|') FROM Loans"));
    // Only the ids of wished-for discs are kept.
    all.insert(QStringLiteral("wishes"), m_folder->scalar("SELECT group_concat(lngID) FROM Wishes"));
    return all;
}

// Each case pushes a command on m_stack together with a callback that makes the first write, and
// returns the disc id the change touched; the refusal tests fill "%1" in their SQL with it.
qint32 UndoCommandsTest::make(Kind kind) {
    DiscStore& discs = m_collection->discs();
    switch (kind) {
    case Kind::Field: {
        StoredDisc disc = alien();
        UndoCommand::push(*m_stack,
                          std::make_unique<ValueCommand>(*m_store, "Studio change", m_alien,
                                                         "\"Alien\"", "strStudio"),
                          [&] {
                              DiscWrite write;
                              write.columns.append(
                                  {&discColumn(&DiscValues::studio), QStringLiteral("MGM")});
                              // The studio goes from Fox to MGM, the values
                              // failedWriteLeavesTheStackWhereItWas reads back.
                              return written([&] { discs.update(disc, write); });
                          });
        return m_alien;
    }
    case Kind::Picture: {
        StoredDisc disc = alien();
        UndoCommand::push(*m_stack,
                          std::make_unique<PictureCommand>(*m_store, "Load Picture", m_alien,
                                                           "\"Alien\"", "binFrontImage"),
                          [&] {
                              DiscWrite write;
                              // The front cover's stored bytes are replaced by 5000 bytes of 'p'.
                              write.covers.append({Cover::Front, QByteArray(5000, 'p'), {}, false});
                              return written([&] { discs.update(disc, write); });
                          });
        return m_alien;
    }
    case Kind::Add: {
        UndoCommand::push(*m_stack, RowsCommand::adding(*m_store, "Add", "\"Heat\""), [&] {
            DiscValues values;
            values.title = QStringLiteral("Heat");
            return written([&] { discs.add(values, "f", "b"); });
        });
        // The new row's id is taken as the highest lngID in Discs after the push.
        return m_folder->scalar("SELECT max(lngID) FROM Discs").toInt();
    }
    case Kind::Delete: {
        const StoredDisc disc = alien();
        UndoCommand::push(*m_stack,
                          RowsCommand::deleting(*m_store, "Delete", m_alien, "\"Alien\""),
                          [&] { return written([&] { discs.remove(disc); }); });
        return m_alien;
    }
    case Kind::Import: {
        // newestId is read and the lookups noted before the rows go in, and both inserts commit in
        // one transaction; the import is written before the push, so its callback writes nothing
        // and returns a default WriteResult.
        const qint32 newest = m_store->newestId();
        AddedLookups lookups = AddedLookups::before(m_collection->connection());
        Transaction importing(m_collection->connection());
        m_collection->connection().execute(
            "INSERT INTO Genres (lngGenre, strGenre) VALUES (40, 'Noir')");
        m_collection->connection().execute(
            "INSERT INTO Discs (strTitle, lngGenre) VALUES ('Heat', 40), ('Ran', 1)");
        importing.commit();
        lookups.readAdded(m_collection->connection());
        const RowsCommand::Rows rows{newest + 1, newest + 2, 0, 2, true};
        UndoCommand::push(*m_stack,
                          std::make_unique<ImportRowsCommand>(
                              *m_store, "Import", "The imported DVDs", rows, lookups,
                              m_collection->connection().dataVersion()),
                          [] { return WriteResult(); });
        // The first imported id, newest + 1, is returned.
        return newest + 1;
    }
    case Kind::Lend:
        UndoCommand::push(*m_stack,
                          std::make_unique<LendCommand>(*m_store, "Lend", m_alien, "\"Alien\""),
                          [&] { return written([&] { lendAlien(); }); });
        return m_alien;
    case Kind::Return: {
        // Looked up before the push; prepare lent Alien, so a loan is out.
        const Loan loan = *LoanStore(m_collection->connection()).loanOut(m_alien);
        UndoCommand::push(
            *m_stack, std::make_unique<ReturnCommand>(*m_store, "Return", m_alien, "\"Alien\""),
            [&] {
                return written([&] {
                    LoanStore(m_collection->connection()).markReturned(loan, QDate(2026, 12, 9));
                });
            });
        return m_alien;
    }
    case Kind::Wish:
        UndoCommand::push(*m_stack,
                          std::make_unique<WishCommand>(*m_store, "Wanted", m_alien, "\"Alien\""),
                          [&] {
                              return written([&] {
                                  WishList(m_collection->connection()).setWanted(m_alien, false, true);
                              });
                          });
        return m_alien;
    case Kind::Owned: {
        StoredDisc disc = alien();
        UndoCommand::push(
            *m_stack, std::make_unique<WishCommand>(*m_store, "Mark as Owned", m_alien,
                                                    "\"Alien\""),
            [&] {
                return written([&] {
                    // The wish change and the purchase date commit together in one transaction.
                    Transaction owning(m_collection->connection());
                    WishList(m_collection->connection()).setWanted(m_alien, true, false);
                    DiscWrite write;
                    write.columns.append({&discColumn(&DiscValues::datePurchased), 46000.0});
                    discs.update(disc, write);
                    owning.commit();
                });
            });
        return m_alien;
    }
    }
    // Reached only by a Kind outside the listed values.
    return 0;
}

void UndoCommandsTest::prepare(Kind kind) {
    // Return needs a loan out and Owned needs Alien wanted first; the other kinds start from
    // init's rows.
    if (kind == Kind::Return)
        lendAlien();
    if (kind == Kind::Owned)
        WishList(m_collection->connection()).setWanted(m_alien, false, true);
}

Loan UndoCommandsTest::lendAlien() {
    Loan loan;
    loan.discId = m_alien;
    loan.borrower = QStringLiteral("Ann");
    loan.lent = QDate(2026, 12, 1);
    loan.due = QDate(2026, 12, 15);
    loan.note = QStringLiteral("with the booklet");
    // Lends Alien with a borrower, lent and due dates and a note, and returns what LoanStore::lend
    // gives back.
    return LoanStore(m_collection->connection()).lend(loan);
}

void UndoCommandsTest::doUndoRedo_data() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("field") << Kind::Field;
    QTest::newRow("picture") << Kind::Picture;
    QTest::newRow("add") << Kind::Add;
    QTest::newRow("delete") << Kind::Delete;
    QTest::newRow("import with a new genre") << Kind::Import;
    QTest::newRow("lend") << Kind::Lend;
    QTest::newRow("return") << Kind::Return;
    QTest::newRow("wanted") << Kind::Wish;
    QTest::newRow("mark as owned") << Kind::Owned;
}

void UndoCommandsTest::doUndoRedo() {
    QFETCH(Kind, kind);
    prepare(kind);
    // Taken after prepare, so a loan or wish it made is part of the state undo must return to.
    const QVariantMap before = everything();
    make(kind);
    const QVariantMap after = everything();
    // The change must show in the file and leave exactly one step.
    QVERIFY(after != before);
    QCOMPARE(m_stack->count(), 1);
    // Two rounds show that undoing a redone step, and redoing an undone one again, give the same
    // two states each time.
    for (int round = 0; round < 2; ++round) {
        m_stack->undo();
        QCOMPARE(everything(), before);
        m_stack->redo();
        QCOMPARE(everything(), after);
    }
}

void UndoCommandsTest::refusedAfterAnotherProgramsChange_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("afterUndo"); // refused redo rather than undo
    // SQL run straight on the file as another program; a "%1" in it is replaced with the id make
    // returned.
    QTest::addColumn<QString>("otherProgram");
    QTest::newRow("field undo") << Kind::Field << false
                                << "UPDATE Discs SET strStudio = 'Warner'";
    QTest::newRow("field redo") << Kind::Field << true << "UPDATE Discs SET strStudio = 'Warner'";
    QTest::newRow("picture undo") << Kind::Picture << false
                                  << "UPDATE Discs SET binFrontImage = x'00'";
    QTest::newRow("add undo: another column") << Kind::Add << false
                                              << "UPDATE Discs SET curCost = 5";
    QTest::newRow("delete redo") << Kind::Delete << true << "UPDATE Discs SET strDirector = 'X'";
    // A new row takes the deleted disc's id, so putting Alien back is refused.
    QTest::newRow("delete undo: the id taken")
        << Kind::Delete << false << "INSERT INTO Discs (lngID, strTitle) VALUES (%1, 'Other')";
    // The import's undo is refused after a write to a genre the import did not add.
    QTest::newRow("import undo: any write") << Kind::Import << false
                                            << "UPDATE Genres SET strGenre = 'X' WHERE lngGenre = 2";
    QTest::newRow("lend undo: the loan changed")
        << Kind::Lend << false << "UPDATE Loans SET strBorrower = 'Bob'";
    QTest::newRow("lend redo: lent by another program")
        << Kind::Lend << true
        << "INSERT INTO Loans (lngID, strBorrower, datLent) VALUES (%1, 'Bob', '2026-12-02')";
    QTest::newRow("return undo: the loan changed")
        << Kind::Return << false << "UPDATE Loans SET memNote = 'scratched'";
    QTest::newRow("return redo: returned by another program")
        << Kind::Return << true << "UPDATE Loans SET datReturned = '2026-12-03'";
    QTest::newRow("wanted undo: owned meanwhile") << Kind::Wish << false << "DELETE FROM Wishes";
    QTest::newRow("mark as owned undo: the purchase date changed")
        << Kind::Owned << false << "UPDATE Discs SET datDatePurchased = 1";
}

void UndoCommandsTest::refusedAfterAnotherProgramsChange() {
    QFETCH(Kind, kind);
    QFETCH(bool, afterUndo);
    QFETCH(QString, otherProgram);
    prepare(kind);
    const qint32 id = make(kind);
    // With afterUndo the step is undone first, so the redo is what must be refused.
    if (afterUndo)
        m_stack->undo();
    const int index = m_stack->index();
    // The change goes through m_folder, not the collection's connection.
    m_folder->exec(otherProgram.contains("%1") ? otherProgram.arg(id) : otherProgram);
    const QVariantMap changed = everything();
    QVERIFY_THROWS_EXCEPTION(StepRefused, afterUndo ? m_stack->redo() : m_stack->undo());
    // The stack index and every row must stay as the other program left them.
    QCOMPARE(m_stack->index(), index);
    QCOMPARE(everything(), changed);
}

// Neither takes away the step there is to redo.
void UndoCommandsTest::refusedOrUnchangedFirstWriteLeavesNoStep() {
    // The field change is made and undone so the stack holds one step to redo.
    make(Kind::Field);
    m_stack->undo();
    // This callback refuses with DiskFull before writing anything.
    const WriteResult refused = UndoCommand::push(
        *m_stack,
        std::make_unique<ValueCommand>(*m_store, "Studio change", m_alien, "\"Alien\"",
                                       "strStudio"),
        [] { return WriteResult::refused(WriteRefusal::DiskFull); });
    QCOMPARE(refused.refusal(), WriteRefusal::DiskFull);
    // After the undo the studio is Fox again, so writing Fox below changes nothing.
    StoredDisc disc = alien();
    const WriteResult same = UndoCommand::push(
        *m_stack,
        std::make_unique<ValueCommand>(*m_store, "Studio change", m_alien, "\"Alien\"",
                                       "strStudio"),
        [&] {
            DiscWrite write;
            write.columns.append({&discColumn(&DiscValues::studio), QStringLiteral("Fox")});
            return written([&] { m_collection->discs().update(disc, write); });
        });
    QVERIFY(same.ok());
    QCOMPARE(m_stack->count(), 1);
    QVERIFY(m_stack->canRedo());
}

// Another program holds the file's write lock past the wait: the undo is
// refused for the user to try again, and then goes through.
void UndoCommandsTest::failedWriteLeavesTheStackWhereItWas() {
    make(Kind::Field);
    sqlite3* other = nullptr;
    // A second connection through the SQLite C API, outside the collection; BEGIN IMMEDIATE takes
    // the write lock and holds it until the ROLLBACK below.
    QCOMPARE(sqlite3_open(m_folder->databasePath().toUtf8().constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        // The undo must throw WriteRefused with reason InUse; reaching QFAIL means it wrote past
        // the lock.
        m_stack->undo();
        QFAIL("the undo was written past another program's lock");
    } catch (const WriteRefused& refused) {
        QCOMPARE(refused.reason(), WriteRefusal::InUse);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Refused, the stack still stands after the step and the studio is still MGM.
    QCOMPARE(m_stack->index(), 1);
    QCOMPARE(m_folder->column(m_alien, "strStudio").toString(), QStringLiteral("MGM"));
    // With the lock released the same undo now goes through.
    m_stack->undo();
    QCOMPARE(m_stack->index(), 0);
    QCOMPARE(m_folder->column(m_alien, "strStudio").toString(), QStringLiteral("Fox"));
}

// Another program lent the DVD since it was shown: the lending is refused
// as a change made elsewhere, nothing is written and no step is left.
void UndoCommandsTest::lendingALentDvdIsRefused() {
    // The loan is written straight into the file, bypassing the collection, before the command is
    // pushed.
    m_folder->exec(QStringLiteral("INSERT INTO Loans (lngID, strBorrower, datLent) "
                                  "VALUES (%1, 'Bob', '2026-12-02')")
                       .arg(m_alien));
    const QVariantMap before = everything();
    const WriteResult result = UndoCommand::push(
        *m_stack, std::make_unique<LendCommand>(*m_store, "Lend", m_alien, "\"Alien\""),
        [&] { return written([&] { lendAlien(); }); });
    // The refusal comes back as Changed in the result rather than thrown, and the stack stays
    // empty.
    QCOMPARE(result.refusal(), WriteRefusal::Changed);
    QCOMPARE(m_stack->count(), 0);
    QCOMPARE(everything(), before);
}

REELBOX_TEST_MAIN(UndoCommandsTest)
#include "tst_undocommands.moc"
