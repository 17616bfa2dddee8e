// The DVD menu's commands and the wish flag's edit, each an undo step written
// through the collection; what follows them is in LoanViews.cpp.
#include "LoanMenu.h"

#include "DateValue.h"
#include "DialogSeam.h"
#include "DiscTree.h"
#include "FindFilter.h"
#include "Guarded.h"
#include "LendDialog.h"
#include "LoanStore.h"
#include "MainWindow.h"
#include "MsgBox.h"
#include "Transaction.h"
#include "UndoHistory.h"
#include "WishList.h"
#include "WriteRefusals.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>

// Builds the DVD menu just before the menu of aboutAction and wires its three commands and the
// General page's wish flag. It keeps the tree's marks and the loans window in step with the
// collection's signals.
LoanMenu::LoanMenu(MainWindow& window) : QObject(&window), m_window(window) {
    setObjectName(QStringLiteral("loanMenu"));
    m_menu = new QMenu(tr("&DVD"), window.menuBar());
    m_menu->menuAction()->setObjectName(QStringLiteral("mnuDVD"));
    window.menuBar()->insertMenu(window.controls().aboutAction, m_menu);
    m_lend = m_menu->addAction(tr("&Lend..."));
    m_lend->setObjectName(QStringLiteral("mnuLend"));
    m_lend->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    m_return = m_menu->addAction(tr("&Return"));
    m_return->setObjectName(QStringLiteral("mnuReturn"));
    m_return->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    m_menu->addSeparator();
    m_owned = m_menu->addAction(tr("Mark as &Owned"));
    m_owned->setObjectName(QStringLiteral("mnuMarkAsOwned"));
    connect(m_lend, &QAction::triggered, this, guarded(this, &LoanMenu::lend));
    connect(m_return, &QAction::triggered, this, guarded(this, &LoanMenu::giveBack));
    connect(m_owned, &QAction::triggered, this, guarded(this, &LoanMenu::markOwned));
    connect(window.controls().generalPage, &GeneralPage::wantedEdited, this,
            guarded(this, &LoanMenu::wantedEdited));
    // The find filter is given the session's clock, the same clock the loan commands take today's
    // date from.
    window.findFilter().setClock(&window.global().clock);
    addViewItems();
    Collection& collection = window.global().collection;
    connect(&collection, &Collection::discChanged, this, guarded(this, &LoanMenu::discChanged));
    connect(&collection, &Collection::replaced, this, guarded(this, &LoanMenu::readAllMarks));
    // A DVD deleted, or put back by an undo, with its loans and wish flag.
    connect(&collection, &Collection::discRemoved, this, guarded([this](qint32 id) {
                m_window.controls().tree->discModel().setMark(id, DiscMark());
                refreshLoansWindow();
            }));
    connect(&collection, &Collection::discAdded, this, guarded([this](qint32 id) {
                readMark(id);
                refreshLoansWindow();
            }));
    // Sets the actions' enabled state from the start, so they begin disabled while no DVD is open.
    refresh();
}

// Returns the open disc's id only while a disc is open and in EditMode::Editing, and 0 otherwise;
// every command here returns at once on an id of 0 or less.
qint32 LoanMenu::openId() const {
    const Session& session = m_window.global();
    const bool open = session.currentDisc && session.currentDisc->isOpen() &&
                      session.editMode == EditMode::Editing;
    return open ? session.currentDisc->id() : 0;
}

void LoanMenu::refresh() {
    // All three actions go on and off together; whether the DVD is lent or wanted is checked only
    // when a command runs.
    for (QAction* action : {m_lend, m_return, m_owned})
        action->setEnabled(openId() > 0);
}

void LoanMenu::collectionOpened() {
    // Reads every DVD's mark for the new collection, then sets the actions and tells of loans
    // still out.
    readAllMarks();
    refresh();
    tellLoansOut();
}

void LoanMenu::showAsStored() {
    // Foreign changes are picked up before the marks are read again, so the tree shows what the
    // file holds after a refused write.
    m_window.global().collection.checkForeignChanges();
    readAllMarks();
}

void LoanMenu::lend() {
    const qint32 id = openId();
    if (id <= 0)
        return;
    Session& session = m_window.global();
    LoanStore loans(session.database.dbConnection);
    const QString title = session.currentDisc->title();
    // A DVD that is already out is not lent twice; the message names its borrower.
    if (const std::optional<Loan> out = loans.loanOut(id)) {
        MsgBox::show(tr("\"%1\" is lent to %2 already. Return it before lending it again.")
                         .arg(title, out->borrower));
        return;
    }
    // The dialog is offered the known borrowers and today's date from the session clock.
    LendDialog dialog(title, loans.borrowers(), session.clock.today(), &m_window);
    if (DialogSeam::exec(dialog) != QDialog::Accepted)
        return;
    Loan loan = dialog.loan();
    // The dialog's loan carries no disc, so the open DVD's id is set here; the lambda holds its
    // own copy of the loan.
    loan.discId = id;
    const WriteResult lent = UndoHistory::of(m_window).lend(id, title, [&session, loan] {
        return attemptWrite([&] { LoanStore(session.database.dbConnection).lend(loan); });
    });
    if (!storedOrShown(lent, RetryBy::ChangingAgain))
        showAsStored();
}

void LoanMenu::giveBack() {
    const qint32 id = openId();
    if (id <= 0)
        return;
    Session& session = m_window.global();
    const QString title = session.currentDisc->title();
    const std::optional<Loan> out = LoanStore(session.database.dbConnection).loanOut(id);
    if (!out) {
        MsgBox::show(tr("\"%1\" is not lent to anyone.").arg(title));
        return;
    }
    const QDate today = session.clock.today();
    const WriteResult back = UndoHistory::of(m_window).giveBack(id, title, [&session, &out, today] {
        return attemptWrite([&] {
            // The return date is never before the lend date: a DVD lent on the 10th, with the
            // clock on the 8th, is marked returned on the 10th.
            LoanStore(session.database.dbConnection).markReturned(*out, std::max(today, out->lent));
        });
    });
    if (!storedOrShown(back, RetryBy::ChangingAgain))
        showAsStored();
}

void LoanMenu::wantedEdited(bool wanted) {
    const qint32 id = openId();
    if (id <= 0)
        return;
    Session& session = m_window.global();
    const WriteResult changed = UndoHistory::of(m_window).changeWish(
        id, session.currentDisc->title(), false, [&session, id, wanted] {
            return attemptWrite([&] {
                // setWanted is given the opposite of the flag along with the new value; for
                // example, ticking the flag passes false, true.
                WishList(session.database.dbConnection).setWanted(id, !wanted, wanted);
            });
        });
    if (!storedOrShown(changed, RetryBy::ChangingAgain))
        showAsStored();
}

// The purchase date becomes today; nothing else is asked.
void LoanMenu::markOwned() {
    const qint32 id = openId();
    if (id <= 0)
        return;
    Session& session = m_window.global();
    CurrentDisc& dvd = *session.currentDisc;
    if (!WishList(session.database.dbConnection).isWanted(id)) {
        MsgBox::show(tr("\"%1\" is owned already.").arg(dvd.title()));
        return;
    }
    // Today at midnight, converted to the date value that the purchase date field holds.
    const double today = dateValueFromDateTime(QDateTime(session.clock.today(), QTime(0, 0)));
    const WriteResult owned = UndoHistory::of(m_window).changeWish(
        id, dvd.title(), true, [&session, &dvd, id, today] {
            Connection& connection = session.database.dbConnection;
            // Clearing the wish flag and setting the purchase date run in one transaction, and
            // commit is called only when both writes succeeded.
            Transaction owning(connection);
            const WriteResult written =
                attemptWrite([&] { WishList(connection).setWanted(id, true, false); });
            if (!written.ok())
                return written;
            dvd.setField(discColumn(&DiscValues::datePurchased), today);
            if (dvd.lastWrite().ok())
                owning.commit();
            // The date field's write result is what the undo step and storedOrShown see.
            return dvd.lastWrite();
        });
    if (!storedOrShown(owned, RetryBy::ChangingAgain))
        showAsStored();
    // The disc page is shown again whatever the outcome of the write.
    m_window.showDiscPage();
}
