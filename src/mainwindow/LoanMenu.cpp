#include "LoanMenu.h"

#include "DateValue.h"
#include "DialogSeam.h"
#include "DiscTree.h"
#include "FindFilter.h"
#include "Guarded.h"
#include "LendDialog.h"
#include "LoansWindow.h"
#include "LoanStore.h"
#include "LoansSchema.h"
#include "MainWindow.h"
#include "MsgBox.h"
#include "Transaction.h"
#include "UndoHistory.h"
#include "WishList.h"
#include "WriteRefusals.h"

#include <QAction>
#include <QLineEdit>
#include <QStatusBar>
#include <QCheckBox>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

namespace {
QString shortDate(const QDate& date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}
} // namespace

QString lentText(const Loan& loan) {
    return LoanMenu::tr("Lent to %1 since %2").arg(loan.borrower, shortDate(loan.lent));
}

QString dueText(const Loan& loan) {
    return loan.due.isValid() ? LoanMenu::tr("due %1").arg(shortDate(loan.due)) : QString();
}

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
    refresh();
}

qint32 LoanMenu::openId() const {
    const Session& session = m_window.global();
    const bool open = session.currentDisc && session.currentDisc->isOpen() &&
                      session.editMode == EditMode::Editing;
    return open ? session.currentDisc->id() : 0;
}

void LoanMenu::refresh() {
    for (QAction* action : {m_lend, m_return, m_owned})
        action->setEnabled(openId() > 0);
}

void LoanMenu::addViewItems() {
    QMenu* view = nullptr;
    for (QAction* item : m_window.menuBar()->actions())
        if (item->objectName() == QLatin1String("mnuView"))
            view = item->menu();
    if (!view)
        return;
    view->addSeparator();
    QAction* loans = view->addAction(tr("Lo&ans"));
    loans->setObjectName(QStringLiteral("mnuViewLoans"));
    connect(loans, &QAction::triggered, this, guarded(this, &LoanMenu::showLoansWindow));
    // The wish list alone is what the find word shows, left in the box to see and clear.
    QAction* wishes = view->addAction(tr("&Wish List"));
    wishes->setObjectName(QStringLiteral("mnuViewWishList"));
    connect(wishes, &QAction::triggered, this, guarded([this] {
                if (auto* box = m_window.findChild<QLineEdit*>(QStringLiteral("txtFind")))
                    box->setText(QStringLiteral("wanted:yes"));
            }));
}

void LoanMenu::collectionOpened() {
    readAllMarks();
    refresh();
    tellLoansOut();
}

// Said in the status bar at the start, when any DVD is out; nothing modal.
void LoanMenu::tellLoansOut() {
    const QVector<Loan> out = LoanStore(m_window.global().database.dbConnection).loansOut();
    if (out.isEmpty())
        return;
    const QDate today = m_window.global().clock.today();
    const auto overdue = std::count_if(out.cbegin(), out.cend(),
                                       [&today](const Loan& loan) { return loan.isOverdue(today); });
    m_window.statusBar()->showMessage(
        tr("DVDs lent out: %1, overdue: %2").arg(out.size()).arg(overdue));
}

void LoanMenu::showLoansWindow() {
    if (!m_loansWindow) {
        m_loansWindow = new LoansWindow(&m_window);
        connect(m_loansWindow, &LoansWindow::returnAsked, this,
                guarded(this, &LoanMenu::returnFromList));
        connect(m_loansWindow, &LoansWindow::openAsked, this, guarded(this, &LoanMenu::openFromList));
    }
    refreshLoansWindow();
    m_loansWindow->show();
    m_loansWindow->raise();
    m_loansWindow->activateWindow();
}

void LoanMenu::refreshLoansWindow() {
    if (!m_loansWindow)
        return;
    LoanStore loans(m_window.global().database.dbConnection);
    m_loansWindow->showLoans(loans.loansOut(), loans.pastLoans(), m_window.global().clock.today());
}

// The DVD is opened in the window, so that what is returned is seen.
void LoanMenu::returnFromList(qint32 id) {
    openFromList(id);
    if (openId() == id)
        giveBack();
}

void LoanMenu::openFromList(qint32 id) {
    m_window.reopenDisc(id);
    m_window.activateWindow();
}

void LoanMenu::readAllMarks() {
    Connection& connection = m_window.global().database.dbConnection;
    QHash<qint32, DiscMark> marks;
    const QHash<qint32, QString> borrowers = LoanStore(connection).borrowerOfEach();
    for (auto it = borrowers.cbegin(); it != borrowers.cend(); ++it)
        marks[it.key()].borrower = it.value();
    for (qint32 id : WishList(connection).wantedDiscs())
        marks[id].wanted = true;
    m_window.controls().tree->discModel().setMarks(marks);
    showOnPage();
    refreshLoansWindow();
}

void LoanMenu::readMark(qint32 id) {
    Connection& connection = m_window.global().database.dbConnection;
    DiscMark mark;
    if (const std::optional<Loan> loan = LoanStore(connection).loanOut(id))
        mark.borrower = loan->borrower;
    mark.wanted = WishList(connection).isWanted(id);
    m_window.controls().tree->discModel().setMark(id, mark);
}

void LoanMenu::discChanged(qint32 id, const QStringList& columns) {
    if (!columns.contains(QLatin1String(kLoansChange)) &&
        !columns.contains(QLatin1String(kWantedChange)))
        return;
    readMark(id);
    if (id == openId())
        showOnPage();
    refreshLoansWindow();
}

void LoanMenu::showOnPage() {
    GeneralPage& page = *m_window.controls().generalPage;
    const qint32 id = openId();
    if (id <= 0) {
        page.showLoan(QString(), QString(), false);
        page.showWanted(false);
        return;
    }
    Connection& connection = m_window.global().database.dbConnection;
    const std::optional<Loan> loan = LoanStore(connection).loanOut(id);
    const QDate today = m_window.global().clock.today();
    page.showLoan(loan ? lentText(*loan) : QString(), loan ? dueText(*loan) : QString(),
                  loan && loan->isOverdue(today));
    page.showWanted(WishList(connection).isWanted(id));
}

void LoanMenu::showAsStored() {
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
    if (const std::optional<Loan> out = loans.loanOut(id)) {
        MsgBox::show(tr("\"%1\" is lent to %2 already. Return it before lending it again.")
                         .arg(title, out->borrower));
        return;
    }
    LendDialog dialog(title, loans.borrowers(), session.clock.today(), &m_window);
    if (DialogSeam::exec(dialog) != QDialog::Accepted)
        return;
    Loan loan = dialog.loan();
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
    const double today = dateValueFromDateTime(QDateTime(session.clock.today(), QTime(0, 0)));
    const WriteResult owned = UndoHistory::of(m_window).changeWish(
        id, dvd.title(), true, [&session, &dvd, id, today] {
            Connection& connection = session.database.dbConnection;
            Transaction owning(connection);
            const WriteResult written =
                attemptWrite([&] { WishList(connection).setWanted(id, true, false); });
            if (!written.ok())
                return written;
            dvd.setField(discColumn(&DiscValues::datePurchased), today);
            if (dvd.lastWrite().ok())
                owning.commit();
            return dvd.lastWrite();
        });
    if (!storedOrShown(owned, RetryBy::ChangingAgain))
        showAsStored();
    m_window.showDiscPage();
}
