// Loans through the window: DVD > Lend... and Return with the menu and the
// keys, the tree's mark and the General page's lines, the due date against a
// fixed clock, a DVD lent twice, deleting a lent DVD, another program's loan
// meanwhile, and the wish flag with Mark as Owned.
#include "DialogSeam.h"
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QStatusBar>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>

using namespace WindowDriver;

namespace {
// The day every test that calls open() pins the window's clock to, so the lent and returned dates
// the window writes, and the day counts and overdue marks it shows, come out the same on each run.
const QDate kToday(2026, 12, 10);

// Looks up a named child control of a running dialog through WindowDriver's control<T>, taking the
// name as a Latin-1 C string.
template <typename T> T* inDialog(QDialog& dialog, const char* name) {
    return control<T>(&dialog, QString::fromLatin1(name));
}
} // namespace

// Each test gets a fresh ProgramFolder from init() holding two discs, Alien and Brazil. Every
// dialog the window opens is caught by the DialogSeam handler and acted on by m_work. Message
// boxes go to m_prompts, which records them and answers as the test asked.
class LoansTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lendMarksTheDvdAndUndoTakesItBack_data();
    void lendMarksTheDvdAndUndoTakesItBack();
    void returnKeepsTheLoanInTheHistory_data();
    void returnKeepsTheLoanInTheHistory();
    void lentDvdIsNotLentTwice();
    void dueDateTurnsOverdueWithTheClock_data();
    void dueDateTurnsOverdueWithTheClock();
    void deletingALentDvdNamesTheBorrower();
    void anotherProgramsLoanMeanwhileIsRefused();
    void wantedDvdIsGreyedAndMarkAsOwnedSetsThePurchase();
    void startSaysHowManyAreOut();
    void loansWindowListsSortsAndActs();
    void wishListIsCountedFoundAndLeftOutOfPrinting();

private:
    MainWindow& open();
    template <typename T> T* find(const char* name) { return control<T>(m_window.get(), name); }
    QString pageLoan() { return find<QLabel>("lblLoan")->text(); }
    // Reads one role of a disc's tree row, or an invalid QVariant when the disc has no node, so a
    // missing node and an empty role both compare equal to QVariant().
    QVariant nodeData(qint32 id, int role);
    // Lends the open DVD through the dialog, typing the borrower, and a due
    // date when given.
    void lendBy(const QString& way, const QString& borrower, const QDate& due = {});
    // The whole Loans table as one string: fields joined by '/', rows by '|', in the order
    // id/borrower/lent/due/returned/note. With no rows, group_concat yields NULL, which reads as
    // an empty QString.
    QString loans() const;

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<Prompts> m_prompts;
    std::unique_ptr<MainWindow> m_window;
    // What the dialog handler does to each caught dialog. init() sets it to reject, and a test
    // replaces it before the action that opens a dialog.
    std::function<void(QDialog&)> m_work;
    // Object names of the caught dialogs, in the order they opened; an empty list proves no dialog
    // appeared.
    QStringList m_dialogs;
    // Id of the Alien disc, which init() creates with lngCurrentLocation set to 1.
    qint32 m_alien = 0;
};

// The handler captures this and calls m_work only when a dialog runs, so a test can swap m_work at
// any point before the triggering action. Whatever result the work leaves on the dialog is
// returned as its exec() value.
void LoansTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_alien = m_folder->addDisc("Alien", {{"lngCurrentLocation", 1}});
    m_folder->addDisc("Brazil");
    m_prompts = std::make_unique<Prompts>();
    m_dialogs.clear();
    m_work = [](QDialog& dialog) { dialog.reject(); };
    DialogSeam::setHandler([this](QDialog& dialog) {
        m_dialogs.append(dialog.objectName());
        dialog.show(); // as exec() shows it: Enter needs the default button visible
        m_work(dialog);
        return dialog.result();
    });
}

// The handler is cleared first so no later dialog calls into a finished test. The window is reset
// before the prompts and the folder it was opened on, the reverse of the order they were created
// in.
void LoansTest::cleanup() {
    DialogSeam::setHandler({});
    m_window.reset();
    m_prompts.reset();
    m_folder.reset();
}

// The clock is pinned right after the window opens, before any lend or return, so every date the
// window writes is kToday.
MainWindow& LoansTest::open() {
    m_window = openWindow(m_folder->path());
    m_window->global().clock.fix(kToday);
    return *m_window;
}

// The node is mapped to an index in discModel(), and the data is read through the tree's model().
QVariant LoansTest::nodeData(qint32 id, int role) {
    DiscTree* tree = m_window->controls().tree;
    TreeNode* node = tree->nodes().findDisc(id);
    return node ? tree->model()->data(tree->discModel().indexOf(node), role) : QVariant();
}

// A row with a NULL field would make its whole `||` chain NULL, and group_concat would then drop
// it. So the expected strings, with empty slots for unset columns, rely on those columns reading
// as empty text.
QString LoansTest::loans() const {
    return m_folder
        ->scalar("SELECT group_concat(lngID || '/' || strBorrower || '/' || datLent || '/' || "
                 "datDue || '/' || datReturned || '/' || memNote, '|') FROM Loans")
        .toString();
}

// m_work is set before the action because the dialog opens and is handled inside trigger() or
// keyClick(). The lambda copies its arguments, since it runs after this call's parameters are
// gone. "menu" triggers mnuLend and any other way presses Ctrl+L. Inside the dialog, "enter"
// presses Return in the borrower field, and any other way clicks btnLend. The note "booklet" is
// always typed. The due box is ticked only when a valid due date is given.
void LoansTest::lendBy(const QString& way, const QString& borrower, const QDate& due) {
    m_work = [=](QDialog& dialog) {
        auto* name = inDialog<QLineEdit>(dialog, "txtBorrower");
        name->setFocus();
        QTest::keyClicks(name, borrower);
        if (due.isValid()) {
            QTest::mouseClick(inDialog<QCheckBox>(dialog, "chkDue"), Qt::LeftButton);
            inDialog<QDateEdit>(dialog, "dtpDue")->setDate(due);
        }
        QTest::keyClicks(inDialog<QLineEdit>(dialog, "txtNote"), QStringLiteral("booklet"));
        if (way == "enter")
            QTest::keyClick(name, Qt::Key_Return);
        else
            QTest::mouseClick(inDialog<QPushButton>(dialog, "btnLend"), Qt::LeftButton);
    };
    if (way == "menu")
        find<QAction>("mnuLend")->trigger();
    else
        QTest::keyClick(m_window.get(), Qt::Key_L, Qt::ControlModifier);
}

// Covers both ways of opening and confirming the dialog.
void LoansTest::lendMarksTheDvdAndUndoTakesItBack_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("menu, the Lend button") << "menu";
    QTest::newRow("Ctrl+L, Enter") << "enter";
}

// The lent date written is kToday from the pinned clock. The due date is as typed, and the
// returned slot stays empty.
void LoansTest::lendMarksTheDvdAndUndoTakesItBack() {
    QFETCH(QString, way);
    open();
    clickDisc(*m_window, m_alien);
    lendBy(way, "Ann", QDate(2026, 12, 24));
    QCOMPARE(m_dialogs, QStringList("frmLend"));
    QCOMPARE(loans(), QStringLiteral("%1/Ann/2026-12-10/2026-12-24//booklet").arg(m_alien));
    // QTRY_COMPARE polls until the General page shows the loan. Dates are stored as ISO text but
    // shown in the short M/D/YY form.
    QTRY_COMPARE(pageLoan(), QStringLiteral("Lent to Ann since 12/10/26"));
    QCOMPARE(find<QLabel>("lblLoanDue")->text(), QStringLiteral("due 12/24/26"));
    // The tree row carries the same loan text as both tooltip and accessible description.
    QCOMPARE(nodeData(m_alien, Qt::ToolTipRole).toString(), QStringLiteral("lent to Ann"));
    QCOMPARE(nodeData(m_alien, Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("lent to Ann"));
    // The location the user chose stays as it was.
    QCOMPARE(m_folder->column(m_alien, "lngCurrentLocation").toInt(), 1);

    // A single Ctrl+Z removes the loan row entirely, and Redo brings back the identical row, note
    // included.
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(loans(), QString());
    QTRY_COMPARE(pageLoan(), QString());
    QCOMPARE(nodeData(m_alien, Qt::ToolTipRole), QVariant());
    find<QAction>("mnuRedo")->trigger();
    QTRY_COMPARE(pageLoan(), QStringLiteral("Lent to Ann since 12/10/26"));
    QCOMPARE(loans(), QStringLiteral("%1/Ann/2026-12-10/2026-12-24//booklet").arg(m_alien));
    // Lending and undoing it raise no message box.
    QVERIFY(m_prompts->messages.isEmpty());
}

void LoansTest::returnKeepsTheLoanInTheHistory_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("menu") << "menu";
    QTest::newRow("Ctrl+Shift+L") << "keys";
}

// The loan is inserted before open(), so the window reads it as already out when it starts.
void LoansTest::returnKeepsTheLoanInTheHistory() {
    QFETCH(QString, way);
    m_folder->exec(QStringLiteral("INSERT INTO Loans (lngID, strBorrower, datLent) "
                                  "VALUES (%1, 'Ann', '2026-12-01')")
                       .arg(m_alien));
    open();
    QCOMPARE(nodeData(m_alien, Qt::ToolTipRole).toString(), QStringLiteral("lent to Ann"));
    clickDisc(*m_window, m_alien);
    QCOMPARE(pageLoan(), QStringLiteral("Lent to Ann since 12/1/26"));
    if (way == "menu")
        find<QAction>("mnuReturn")->trigger();
    else
        QTest::keyClick(m_window.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    // Return keeps the row and only fills datReturned with kToday.
    QCOMPARE(loans(), QStringLiteral("%1/Ann/2026-12-01//2026-12-10/").arg(m_alien));
    QTRY_COMPARE(pageLoan(), QString());
    QCOMPARE(nodeData(m_alien, Qt::ToolTipRole), QVariant());
    // The undo step is named after the disc returned.
    QCOMPARE(m_window->findChild<QUndoStack*>()->undoText(), QStringLiteral("Return \"Alien\""));

    // Returned, it can be lent again; the first loan stays in the history.
    lendBy("menu", "Bob");
    // Bob's loan has an empty due slot because lendBy got no due date, so the due box was never
    // ticked.
    QCOMPARE(loans(), QStringLiteral("%1/Ann/2026-12-01//2026-12-10/|%1/Bob/2026-12-10///booklet")
                          .arg(m_alien));
    QVERIFY(m_prompts->messages.isEmpty());
}

// lendBy with "keys" presses Ctrl+L. The refusal prompt comes before any dialog, so m_work never
// runs, m_dialogs stays empty and the existing row is unchanged.
void LoansTest::lentDvdIsNotLentTwice() {
    m_folder->exec(QStringLiteral("INSERT INTO Loans (lngID, strBorrower, datLent) "
                                  "VALUES (%1, 'Ann', '2026-12-01')")
                       .arg(m_alien));
    open();
    clickDisc(*m_window, m_alien);
    lendBy("keys", "Bob");
    QCOMPARE(m_prompts->texts(),
             QStringList("\"Alien\" is lent to Ann already. Return it before lending it again."));
    QVERIFY(m_dialogs.isEmpty());
    QCOMPARE(loans(), QStringLiteral("%1/Ann/2026-12-01///").arg(m_alien));
}

// The boundary case: the due day itself is not overdue, and the day after it is.
void LoansTest::dueDateTurnsOverdueWithTheClock_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("overdue");
    QTest::newRow("due today") << QDate(2026, 12, 10) << false;
    QTest::newRow("a day late") << QDate(2026, 12, 11) << true;
}

// The clock is re-pinned after open() to the row's day, and overdue shows both as a widget
// property and as the label's text colour.
void LoansTest::dueDateTurnsOverdueWithTheClock() {
    QFETCH(QDate, today);
    QFETCH(bool, overdue);
    m_folder->exec(QStringLiteral("INSERT INTO Loans (lngID, strBorrower, datLent, datDue) "
                                  "VALUES (%1, 'Ann', '2026-12-01', '2026-12-10')")
                       .arg(m_alien));
    open();
    m_window->global().clock.fix(today);
    clickDisc(*m_window, m_alien);
    auto* due = find<QLabel>("lblLoanDue");
    QCOMPARE(due->text(), QStringLiteral("due 12/10/26"));
    QCOMPARE(due->property("overdue").toBool(), overdue);
    QCOMPARE(due->palette().color(QPalette::WindowText) == QColor(0xc0, 0x10, 0x10), overdue);
}

// The Yes answer is queued before the delete so the confirmation proceeds. The prompt names the
// borrower, and the undo brings back both the disc and its loan.
void LoansTest::deletingALentDvdNamesTheBorrower() {
    m_folder->exec(QStringLiteral("INSERT INTO Loans (lngID, strBorrower, datLent) "
                                  "VALUES (%1, 'Ann', '2026-12-01')")
                       .arg(m_alien));
    open();
    clickDisc(*m_window, m_alien);
    m_prompts->answer(MsgBoxAnswer::Yes);
    find<QAction>("mnuDeleteDVD")->trigger();
    QCOMPARE(m_prompts->texts(),
             QStringList("\"Alien\" is lent to Ann. Is it really gone for good? Delete it and "
                         "its covers? This can be undone with Edit > Undo."));
    QCOMPARE(m_folder->discCount(), 1);
    find<QAction>("mnuUndo")->trigger();
    QCOMPARE(m_folder->discCount(), 2);
    QTRY_COMPARE(pageLoan(), QStringLiteral("Lent to Ann since 12/1/26"));
    QTRY_COMPARE(nodeData(m_alien, Qt::ToolTipRole).toString(), QStringLiteral("lent to Ann"));
}

// Another program lends the DVD while the dialog is open: the lending is
// refused with a message, the other loan is kept and shown, and the window
// goes on.
void LoansTest::anotherProgramsLoanMeanwhileIsRefused() {
    // The first lend only sets up m_work. It is saved in lend and then wrapped so that, on the
    // next dialog, Bob's row is written before Ann is typed in.
    open();
    clickDisc(*m_window, m_alien);
    lendBy("menu", "Ann");
    const auto lend = m_work;
    m_work = [&](QDialog& dialog) {
        m_folder->exec(QStringLiteral("INSERT INTO Loans (lngID, strBorrower, datLent) "
                                      "VALUES (%1, 'Bob', '2026-12-02')")
                           .arg(m_alien));
        lend(dialog);
    };
    // Undo removes Ann's loan, so the next Lend finds the DVD free when it opens and meets Bob's
    // loan only on saving.
    find<QAction>("mnuUndo")->trigger();
    QCOMPARE(loans(), QString());
    find<QAction>("mnuLend")->trigger();
    // Exactly one message: the refusal. Bob's row survives untouched.
    QCOMPARE(m_prompts->messages.size(), 1);
    QVERIFY2(m_prompts->texts().first().startsWith(
                 "The change could not be saved: another program has changed this DVD's loan"),
             qPrintable(m_prompts->texts().first()));
    QCOMPARE(loans(), QStringLiteral("%1/Bob/2026-12-02///").arg(m_alien));
    QTRY_COMPARE(pageLoan(), QStringLiteral("Lent to Bob since 12/2/26"));
    QTRY_COMPARE(nodeData(m_alien, Qt::ToolTipRole).toString(), QStringLiteral("lent to Bob"));
    // The failed lend adds no undo step, and with the earlier lend undone, nothing is left to
    // undo.
    QVERIFY(!m_window->findChild<QUndoStack*>()->canUndo());
    QCOMPARE(endedWithStatus(), -1);
}

// Ticking chkWanted writes a Wishes row at once. The tree row gets a tooltip and a foreground
// colour, which the disc with the highest id, not wanted, lacks.
void LoansTest::wantedDvdIsGreyedAndMarkAsOwnedSetsThePurchase() {
    open();
    clickDisc(*m_window, m_alien);
    auto* wanted = find<QCheckBox>("chkWanted");
    click(wanted);
    QCOMPARE(m_folder->scalar("SELECT group_concat(lngID) FROM Wishes").toInt(), m_alien);
    QTRY_COMPARE(nodeData(m_alien, Qt::ToolTipRole).toString(), QStringLiteral("wanted, not owned"));
    QVERIFY(nodeData(m_alien, Qt::ForegroundRole).isValid());
    QVERIFY(!nodeData(m_folder->scalar("SELECT max(lngID) FROM Discs").toInt(),
                      Qt::ForegroundRole)
                 .isValid());

    // Mark as Owned deletes the wish and stores the purchase date as a day count from the base
    // date in the code to kToday, shown as a four-digit-year date.
    find<QAction>("mnuMarkAsOwned")->trigger();
    QCOMPARE(m_folder->scalar("SELECT count(*) FROM Wishes").toInt(), 0);
    QCOMPARE(m_folder->column(m_alien, "datDatePurchased").toDouble(),
             double(QDate(1899, 12, 30).daysTo(kToday)));
    QTRY_VERIFY(!wanted->isChecked());
    QCOMPARE(nodeData(m_alien, Qt::ForegroundRole), QVariant());
    QCOMPARE(find<QLineEdit>("txtDatePurchased")->text(), QStringLiteral("12/10/2026"));

    // One step takes both back.
    find<QAction>("mnuUndo")->trigger();
    QCOMPARE(m_folder->scalar("SELECT count(*) FROM Wishes").toInt(), 1);
    QCOMPARE(m_folder->column(m_alien, "datDatePurchased").toDouble(), 0.0);
    QTRY_VERIFY(wanted->isChecked());
    QVERIFY(m_prompts->messages.isEmpty());
}

namespace {
// The texts of a table's column, top to bottom, as the user sees them.
QStringList columnTexts(QTableWidget* table, int column) {
    // Reads through the model's display role, so the order is the sorted order on screen, not the
    // insertion order.
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->model()->index(row, column).data().toString();
    return texts;
}
} // namespace

// Two loans are out and one is returned. Only Ann's is overdue, since Bob's has no due date and
// Carl's returned loan is not counted.
void LoansTest::startSaysHowManyAreOut() {
    const qint32 heat = m_folder->addDisc("Heat");
    m_folder->exec(QStringLiteral("INSERT INTO Loans (lngID, strBorrower, datLent, datDue) VALUES "
                                  "(%1, 'Ann', '2026-12-01', '2026-12-05'),"
                                  "(%2, 'Bob', '2026-12-01', '');"
                                  "INSERT INTO Loans (lngID, strBorrower, datLent, datReturned) "
                                  "VALUES (%2, 'Carl', '2026-11-01', '2026-11-02')")
                       .arg(m_alien)
                       .arg(heat));
    m_window = openWindow(m_folder->path());
    QCOMPARE(m_window->statusBar()->currentMessage(),
             QStringLiteral("DVDs lent out: 2, overdue: 1"));
    QVERIFY(m_prompts->messages.isEmpty());
}

void LoansTest::loansWindowListsSortsAndActs() {
    const qint32 brazil = m_folder->scalar("SELECT lngID FROM Discs WHERE strTitle='Brazil'").toInt();
    const qint32 heat = m_folder->addDisc("Heat");
    // Brazil goes to Zoe with no due date, Alien to Ann with a due date already past, and Heat's
    // loan is returned after three days.
    m_folder->exec(QStringLiteral("INSERT INTO Loans (lngID, strBorrower, datLent, datDue) VALUES "
                                  "(%1, 'Zoe', '2026-11-20', ''),"
                                  "(%2, 'Ann', '2026-12-01', '2026-12-05');"
                                  "INSERT INTO Loans (lngID, strBorrower, datLent, datReturned) "
                                  "VALUES (%3, 'Carl', '2026-11-01', '2026-11-04')")
                       .arg(brazil)
                       .arg(m_alien)
                       .arg(heat));
    open();
    find<QAction>("mnuViewLoans")->trigger();
    auto* loansWindow = m_window->findChild<QWidget*>("frmLoans");
    QVERIFY(loansWindow && loansWindow->isVisible());
    auto* out = control<QTableWidget>(loansWindow, "tblLoansOut");
    auto* past = control<QTableWidget>(loansWindow, "tblLoansPast");
    // Overdue first, then by the day lent.
    QCOMPARE(columnTexts(out, 0), (QStringList{"Alien (overdue)", "Brazil"}));
    QCOMPARE(columnTexts(out, 4), (QStringList{"9", "20"}));
    QCOMPARE(out->item(0, 1)->foreground().color(), QColor(0xc0, 0x10, 0x10));
    QCOMPARE(columnTexts(past, 0), QStringList{"Heat"});
    QCOMPARE(columnTexts(past, 4), QStringList{"3"});

    // A click on a column's header sorts by it; a second click turns the order.
    QHeaderView* header = out->horizontalHeader();
    const auto clickHeader = [header](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    };
    // Column 1 is the borrower. The first click sorts ascending and the second reverses it.
    clickHeader(1);
    QCOMPARE(columnTexts(out, 1), (QStringList{"Ann", "Zoe"}));
    clickHeader(1);
    QCOMPARE(columnTexts(out, 1), (QStringList{"Zoe", "Ann"}));
    clickHeader(4);
    QCOMPARE(columnTexts(out, 4), (QStringList{"9", "20"}));
    // By the keyboard: Ctrl and the column's number, again to turn the order.
    QApplication::setActiveWindow(loansWindow);
    out->setFocus();
    // Ctrl with digit n sorts column n-1, so Ctrl+3 sorts the lent date and Ctrl+5 the days out.
    // Pressing the same digit again reverses the order.
    QTest::keyClick(out, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(columnTexts(out, 2), (QStringList{"2026-11-20", "2026-12-01"}));
    QTest::keyClick(out, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(columnTexts(out, 1), (QStringList{"Ann", "Zoe"}));
    QTest::keyClick(out, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(columnTexts(out, 1), (QStringList{"Zoe", "Ann"}));
    QTest::keyClick(out, Qt::Key_5, Qt::ControlModifier);
    QCOMPARE(columnTexts(out, 4), (QStringList{"9", "20"}));

    auto* giveBack = control<QPushButton>(loansWindow, "btnReturnLoan");
    auto* openDvd = control<QPushButton>(loansWindow, "btnOpenLoanDVD");
    // Return is disabled until a row is selected.
    QVERIFY(!giveBack->isEnabled());
    // After the Ctrl+5 sort, row 1 is Brazil, twenty days out.
    out->selectRow(1); // Brazil, by the days out
    QVERIFY(giveBack->isEnabled());
    QTest::mouseClick(giveBack, Qt::LeftButton);
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT datReturned FROM Loans WHERE lngID=%1")
                                  .arg(brazil))
                 .toString(),
             QStringLiteral("2026-12-10"));
    // Returning moves Brazil's loan to the past table and makes Brazil the main window's current
    // disc.
    QTRY_COMPARE(columnTexts(out, 0), QStringList{"Alien (overdue)"});
    QCOMPARE(columnTexts(past, 0).size(), 2);
    QCOMPARE(m_window->global().currentDisc->id(), brazil);

    // Open DVD by its button, and by Enter on the row.
    out->selectRow(0);
    QTest::mouseClick(openDvd, Qt::LeftButton);
    QCOMPARE(m_window->global().currentDisc->id(), m_alien);
    // Heat is selected first so that Enter on the row is seen to switch the current disc back to
    // Alien.
    clickDisc(*m_window, heat);
    out->setFocus();
    out->setCurrentCell(0, 0);
    QTest::keyClick(out, Qt::Key_Return);
    QCOMPARE(m_window->global().currentDisc->id(), m_alien);
    QVERIFY(m_prompts->messages.isEmpty());

    // The loans window is made active again before Escape, which hides it.
    QApplication::setActiveWindow(loansWindow);
    QTest::keyClick(out, Qt::Key_Escape);
    QVERIFY(!loansWindow->isVisible());
}

void LoansTest::wishListIsCountedFoundAndLeftOutOfPrinting() {
    const qint32 brazil = m_folder->scalar("SELECT lngID FROM Discs WHERE strTitle='Brazil'").toInt();
    m_folder->exec(QStringLiteral("INSERT INTO Wishes (lngID) VALUES (%1)").arg(brazil));
    open();
    DiscTree* tree = m_window->controls().tree;
    const QModelIndex root = tree->model()->index(0, 0);
    // The root label counts all discs and, after the comma, the wanted ones.
    QCOMPARE(root.data().toString(), QStringLiteral("DVD Collection (2, 1 wanted)"));
    clickDisc(*m_window, m_alien);
    click(find<QCheckBox>("chkWanted"));
    QTRY_COMPARE(root.data().toString(), QStringLiteral("DVD Collection (2, 2 wanted)"));
    find<QAction>("mnuUndo")->trigger();
    QTRY_COMPARE(root.data().toString(), QStringLiteral("DVD Collection (2, 1 wanted)"));

    find<QAction>("mnuViewWishList")->trigger();
    // View Wish List fills the find box with the wanted:yes filter. The root then shows the shown
    // discs against the total.
    QCOMPARE(find<QLineEdit>("txtFind")->text(), QStringLiteral("wanted:yes"));
    QTRY_COMPARE(nodeTexts(tree), (QStringList{"DVD Collection (1 of 2)", "Brazil"}));
    QCOMPARE(tree->model()->index(0, 0).data().toString(),
             QStringLiteral("DVD Collection (1 of 2, 1 wanted)"));

    // Printing asks whether the wanted DVDs go on the list; Enter says no.
    m_prompts->pressEnter();
    find<QAction>("mnuPrintDVDList")->trigger();
    QVERIFY(!m_prompts->messages.isEmpty());
    QCOMPARE(m_prompts->messages.first().text,
             QStringLiteral("Print the wanted DVDs too? Without them the list holds only the "
                            "DVDs owned."));
    QCOMPARE(m_prompts->messages.first().defaultAnswer, MsgBoxAnswer::No);
}

REELBOX_TEST_MAIN(LoansTest)
#include "tst_loans.moc"
