// New DVD, Add DVD and Delete DVD.
#include "ControlStates.h"
#include "DetailsView.h"
#include "DiscTree.h"
#include "DuplicateTitle.h"
#include "FindFilter.h"
#include "Guarded.h"
#include "MsgBox.h"
#include "UndoHistory.h"
#include "WriteRefusals.h"
#include "discCode.h"
#include "fillTree.h"
#include "frmMain.h"
#include "updateDVDNode.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>

void frmMain::newDVD_Click() {
    m_global.editMode = EditMode::NewEntry;
    m_global.currentDVD->closeDVD();
    m_c.treDiscs->setSelectedNode(nullptr);
    enableAllControls(m_c);
    clearFields(m_c);
    setNewDVDState(m_c);
    m_c.btnAddDVD->show();
}

void frmMain::btnAddDVD_Click() {
    if (m_global.editMode != EditMode::NewEntry)
        return;
    const QString title = m_c.pages.txtTitle->text().trimmed();
    if (title.isEmpty())
        return;
    if (title.size() >= 150) {
        MsgBox::show(tr("Cannot add, DVD Title must have less than 150 characters"));
        return;
    }
    const std::optional<bool> addDuplicate =
        askToAddDuplicate(m_global.database.dbConnection, title);
    if (addDuplicate == false) {
        activateWindow();
        m_c.pages.txtTitle->setFocus();
        return;
    }
    if (!addDuplicate &&
        MsgBox::show(tr("Are you sure you want to add this DVD?"), tr("Confirm Add DVD"),
                     MsgBoxButtons::YesNo) != MsgBoxAnswer::Yes)
        return;
    // Refused, nothing is added and the entry stays as typed.
    if (!storedOrShown(m_global.currentDVD->addDVD(title), RetryBy::AddingAgain))
        return;
    const QString word = sortWord();
    const qint32 newest = setLatestDVD(m_global);
    UndoHistory::of(*this).recordAdd(newest, title);
    findFilter().keepShown(newest);
    if (!findFilter().isActive() &&
        addDVDNode(*m_c.treDiscs, m_global.database, word, categoryListFor(word), newest))
        reopenDVD(newest);
    else
        fillTree(word, newest);
    m_details->discChanged(newest);
    setWindowTitle(caption() + QStringLiteral(" : ") + m_global.currentDVD->strTitle());
    m_c.btnAddDVD->hide();
}

void frmMain::deleteDVD_Click() {
    // Only the DVD that is both highlighted and shown is ever deleted.
    const qint32 selected = getSelectedDVDID(*m_c.treDiscs);
    if (selected == -1 || selected != m_global.currentDVD->lngID())
        return;
    const QString question =
        tr("Delete \"%1\" and its covers? This can be undone with Edit > Undo.")
            .arg(m_global.currentDVD->strTitle());
    if (MsgBox::show(question, tr("Deletion Warning"), MsgBoxButtons::YesNo, MsgBoxAnswer::No) !=
        MsgBoxAnswer::Yes)
        return;
    const qint32 deletedID = m_global.currentDVD->lngID();
    UndoHistory::of(*this).deleteAboutToHappen(deletedID, m_global.currentDVD->strTitle());
    if (!storedOrShown(m_global.currentDVD->deleteDVD(), RetryBy::DeletingAgain))
        return;
    UndoHistory::of(*this).deleteDone();
    m_details->discChanged(deletedID);
    setWindowTitle(caption());
    if (findFilter().isActive() ||
        !removeDVDNode(*m_c.treDiscs, m_global.database, sortWord(), deletedID))
        fillTree(sortWord(), 0);
    clearFields(m_c);
    setBrowseState(m_c);
}

void frmMain::txtTitle_Change() {
    const qsizetype n = m_c.pages.txtTitle->text().size();
    if (m_global.editMode == EditMode::NewEntry && n >= 1 && n < 150)
        m_c.btnAddDVD->setEnabled(true);
}

// Delete DVD deletes the DVD that is both open and highlighted; without one
// it is unavailable, and its tool tip says why.
void frmMain::refreshDeleteCommand() {
    if (!m_global.currentDVD)
        return; // between two collections
    const clsDVD& dvd = *m_global.currentDVD;
    QString why;
    if (!dvd.isOpen() || m_global.editMode == EditMode::NewEntry)
        why = tr("No DVD is open: open the DVD to delete first.");
    else if (findFilter().isActive() && !m_c.treDiscs->nodes().findDVD(dvd.lngID()))
        why = tr("The open DVD is not among the DVDs found: empty the find box to delete it.");
    else if (getSelectedDVDID(*m_c.treDiscs) != dvd.lngID())
        why = tr("The open DVD is not the one highlighted in the tree: click it to delete it.");
    const bool available = why.isEmpty();
    const QString tip = available ? tr("Deletes the open DVD \"%1\"").arg(dvd.strTitle()) : why;
    m_c.btnDelete->setEnabled(available);
    m_c.btnDelete->setToolTip(tip);
    m_c.mnuDeleteDVD->setEnabled(available);
    m_c.mnuDeleteDVD->setToolTip(tip);
}

// Whatever opens or closes a DVD, or moves the tree's highlight, refreshes it.
void frmMain::wireDeleteCommand() {
    const auto refresh = guarded(this, &frmMain::refreshDeleteCommand);
    connect(m_c.treDiscs->selectionModel(), &QItemSelectionModel::selectionChanged, this, refresh);
    connect(m_c.treDiscs->model(), &QAbstractItemModel::modelReset, this, refresh);
    connect(m_c.treDiscs->model(), &QAbstractItemModel::rowsRemoved, this, refresh);
    connect(m_c.treDiscs->model(), &QAbstractItemModel::rowsInserted, this, refresh);
}
