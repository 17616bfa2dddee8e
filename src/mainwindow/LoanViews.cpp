// What follows the loans and the wish flag: the tree's marks, the General
// page's lines, the Loans window, the start's status line and the View
// menu's two items.
#include "LoanMenu.h"

#include "DiscTree.h"
#include "Guarded.h"
#include "LoanStore.h"
#include "LoansSchema.h"
#include "LoansWindow.h"
#include "MainWindow.h"
#include "WishList.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <algorithm>

namespace {
// Uses the default locale's short form, so the same date is written differently from one region to
// another.
QString shortDate(const QDate& date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}
} // namespace

// Both arguments are filled in one pass, so a borrower name that itself contains "%2" is not
// replaced a second time by the date.
QString lentText(const Loan& loan) {
    return LoanMenu::tr("Lent to %1 since %2").arg(loan.borrower, shortDate(loan.lent));
}

// Gives an empty string when the loan has no valid due date, so the page shows no due line at all.
QString dueText(const Loan& loan) {
    return loan.due.isValid() ? LoanMenu::tr("due %1").arg(shortDate(loan.due)) : QString();
}

// Finds the View menu by its object name among the menu bar's entries; if none carries that name,
// neither item is added and nothing is reported.
void LoanMenu::addViewItems() {
    QMenu* view = nullptr;
    for (QAction* item : m_window.menuBar()->actions())
        if (item->objectName() == QLatin1String("mnuView"))
            view = item->menu();
    if (!view)
        return;
    view->addSeparator();
    QAction* loans = view->addAction(tr("L&oans"));
    loans->setObjectName(QStringLiteral("mnuViewLoans"));
    connect(loans, &QAction::triggered, this, guarded(this, &LoanMenu::showLoansWindow));
    // The wish list alone is what the find word shows, left in the box to see and clear.
    QAction* wishes = view->addAction(tr("&Wish List"));
    wishes->setObjectName(QStringLiteral("mnuViewWishList"));
    // setText raises textChanged just as typing does, so whatever follows the find box reacts to
    // the word; if no box named txtFind exists, the item does nothing.
    connect(wishes, &QAction::triggered, this, guarded([this] {
                if (auto* box = m_window.findChild<QLineEdit*>(QStringLiteral("txtFind")))
                    box->setText(QStringLiteral("wanted:yes"));
            }));
}

// Said in the status bar at the start, when any DVD is out; nothing modal.
void LoanMenu::tellLoansOut() {
    // Any number of loans gives one line. For example, three DVDs out, one of them overdue, gives
    // "DVDs lent out: 3, overdue: 1"; with none out, the status bar is left alone.
    const QVector<Loan> out = LoanStore(m_window.global().database.dbConnection).loansOut();
    if (out.isEmpty())
        return;
    const QDate today = m_window.global().clock.today();
    const auto overdue = std::count_if(out.cbegin(), out.cend(),
                                       [&today](const Loan& loan) { return loan.isOverdue(today); });
    m_window.statusBar()->showMessage(
        tr("DVDs lent out: %1, overdue: %2").arg(out.size()).arg(overdue));
}

// The window is built once and parented to the main window. The QPointer turns null if the window
// is destroyed, so the next call builds it again and connects its signals anew. Its lists are read
// again each time it is shown.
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

// Does nothing while the Loans window does not exist, so callers may call it after every change
// without checking first.
void LoanMenu::refreshLoansWindow() {
    if (!m_loansWindow)
        return;
    LoanStore loans(m_window.global().database.dbConnection);
    m_loansWindow->showLoans(loans.loansOut(), loans.pastLoans(), m_window.global().clock.today());
}

// The DVD is opened in the window, so that what is returned is seen.
void LoanMenu::returnFromList(qint32 id) {
    // The return is made only if the DVD is then really the open one. A DVD that could not be
    // opened leaves another open, and giveBack would act on that one instead.
    openFromList(id);
    if (openId() == id)
        giveBack();
}

// The request comes from the Loans window, so the main window is brought forward to show the
// opened DVD.
void LoanMenu::openFromList(qint32 id) {
    m_window.reopenDisc(id);
    m_window.activateWindow();
}

// A DVD that is both lent and wanted ends up in a single entry carrying both facts. A DVD that is
// neither gets no entry, and setMarks replaces the whole set, so stale marks disappear.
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

// The mark is always written, even when the DVD is neither lent nor wanted, so an empty mark
// clears the tree's old one.
void LoanMenu::readMark(qint32 id) {
    Connection& connection = m_window.global().database.dbConnection;
    DiscMark mark;
    if (const std::optional<Loan> loan = LoanStore(connection).loanOut(id))
        mark.borrower = loan->borrower;
    mark.wanted = WishList(connection).isWanted(id);
    m_window.controls().tree->discModel().setMark(id, mark);
}

// Only changes that touch the loans or the wish flag are handled; edits to any other column pass
// by. The page is redrawn only when the changed DVD is the open one.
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
    // An id of zero or less means no DVD is open: the loan lines are blanked and the wish box is
    // unchecked.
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
