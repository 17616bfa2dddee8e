// New DVD, Add DVD and Delete DVD.
#include "ControlStates.h"
#include "DetailsView.h"
#include "DiscTree.h"
#include "DuplicateTitle.h"
#include "FindFilter.h"
#include "Guarded.h"
#include "LoanMenu.h"
#include "LoanStore.h"
#include "MsgBox.h"
#include "UndoHistory.h"
#include "WriteRefusals.h"
#include "discCode.h"
#include "fillTree.h"
#include "MainWindow.h"
#include "updateDVDNode.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>

void MainWindow::startNewDisc() {
    m_session.editMode = EditMode::NewEntry;
    m_session.currentDisc->closeDisc();
    m_c.tree->setSelectedNode(nullptr);
    enableAllControls(m_c);
    clearFields(m_c);
    setNewDiscState(m_c);
    m_c.addButton->show();
}

void MainWindow::addTypedDisc() {
    if (m_session.editMode != EditMode::NewEntry)
        return;
    const QString title = m_c.pages.titleEdit->text().trimmed();
    if (title.isEmpty())
        return;
    if (!isAllowedTitle(title)) {
        MsgBox::show(tr("Cannot add, DVD Title must have less than 150 characters"));
        return;
    }
    const std::optional<bool> addDuplicate =
        askToAddDuplicate(m_session.database.dbConnection, title);
    if (addDuplicate == false) {
        activateWindow();
        m_c.pages.titleEdit->setFocus();
        return;
    }
    if (!addDuplicate &&
        MsgBox::show(tr("Are you sure you want to add this DVD?"), tr("Confirm Add DVD"),
                     MsgBoxButtons::YesNo) != MsgBoxAnswer::Yes)
        return;
    // Refused, nothing is added and the entry stays as typed. The views
    // follow the collection; the new DVD is then opened.
    CurrentDisc& dvd = *m_session.currentDisc;
    const WriteResult added =
        UndoHistory::of(*this).addDisc(title, [&dvd, &title] { return dvd.addDisc(title); });
    if (!storedOrShown(added, RetryBy::AddingAgain))
        return;
    const qint32 newest = setLatestDisc(m_session);
    if (newest == 0)
        MsgBox::show(noLatestDiscMessage());
    reopenDisc(newest);
    setWindowTitle(caption() + QStringLiteral(" : ") + m_session.currentDisc->title());
    m_c.addButton->hide();
}

void MainWindow::deleteHighlightedDisc() {
    // Only the DVD that is both highlighted and shown is ever deleted.
    const qint32 selected = selectedDiscId(*m_c.tree);
    if (selected == -1 || selected != m_session.currentDisc->id())
        return;
    if (MsgBox::show(deletionQuestion(), tr("Deletion Warning"), MsgBoxButtons::YesNo, MsgBoxAnswer::No) !=
        MsgBoxAnswer::Yes)
        return;
    CurrentDisc& dvd = *m_session.currentDisc;
    const WriteResult deleted = UndoHistory::of(*this).deleteDisc(
        dvd.id(), dvd.title(), [&dvd] { return dvd.deleteDisc(); });
    if (!storedOrShown(deleted, RetryBy::DeletingAgain))
        return;
    setWindowTitle(caption());
    clearFields(m_c);
    setBrowseState(m_c);
}

// A lent DVD may be deleted because it will not come back: the question
// names the borrower. Its loans stay in the file with it, for an undo.
QString MainWindow::deletionQuestion() {
    const CurrentDisc& dvd = *m_session.currentDisc;
    if (const std::optional<Loan> out = LoanStore(m_session.database.dbConnection).loanOut(dvd.id()))
        return tr("\"%1\" is lent to %2. Is it really gone for good? Delete it and its covers? "
                  "This can be undone with Edit > Undo.")
            .arg(dvd.title(), out->borrower);
    return tr("Delete \"%1\" and its covers? This can be undone with Edit > Undo.")
        .arg(dvd.title());
}

void MainWindow::newTitleEdited() {
    const qsizetype n = m_c.pages.titleEdit->text().size();
    if (m_session.editMode == EditMode::NewEntry && n >= 1 && n <= mostTitleCharacters())
        m_c.addButton->setEnabled(true);
}

// Delete DVD deletes the DVD that is both open and highlighted; without one
// it is unavailable, and its tool tip says why.
void MainWindow::refreshDeleteCommand() {
    if (!m_session.currentDisc)
        return; // between two collections
    const CurrentDisc& dvd = *m_session.currentDisc;
    QString why;
    if (!dvd.isOpen() || m_session.editMode == EditMode::NewEntry)
        why = tr("No DVD is open: open the DVD to delete first.");
    else if (findFilter().isActive() && !m_c.tree->nodes().findDisc(dvd.id()))
        why = tr("The open DVD is not among the DVDs found: empty the find box to delete it.");
    else if (selectedDiscId(*m_c.tree) != dvd.id())
        why = tr("The open DVD is not the one highlighted in the tree: click it to delete it.");
    const bool available = why.isEmpty();
    const QString tip = available ? tr("Deletes the open DVD \"%1\"").arg(dvd.title()) : why;
    m_c.deleteButton->setEnabled(available);
    m_c.deleteButton->setToolTip(tip);
    m_c.deleteDiscAction->setEnabled(available);
    m_c.deleteDiscAction->setToolTip(tip);
    if (m_loanMenu)
        m_loanMenu->refresh();
}

// Whatever opens or closes a DVD, or moves the tree's highlight, refreshes it.
void MainWindow::wireDeleteCommand() {
    const auto refresh = guarded(this, &MainWindow::refreshDeleteCommand);
    connect(m_c.tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, refresh);
    connect(m_c.tree->model(), &QAbstractItemModel::modelReset, this, refresh);
    connect(m_c.tree->model(), &QAbstractItemModel::rowsRemoved, this, refresh);
    connect(m_c.tree->model(), &QAbstractItemModel::rowsInserted, this, refresh);
}
