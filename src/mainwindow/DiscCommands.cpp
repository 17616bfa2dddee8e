// New DVD, Add DVD and Delete DVD.
#include "ControlStates.h"
#include "DetailsView.h"
#include "DiscTree.h"
#include "DuplicateTitle.h"
#include "FindFilter.h"
#include "MsgBox.h"
#include "UndoHistory.h"
#include "WriteRefusals.h"
#include "discCode.h"
#include "fillTree.h"
#include "frmMain.h"
#include "updateDVDNode.h"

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
    const QString strTitle = m_c.pages.txtTitle->text();
    if (strTitle.isEmpty())
        return;
    if (strTitle.size() >= 150) {
        MsgBox::show(tr("Cannot add, DVD Title must have less than 150 characters"));
        return;
    }
    const std::optional<bool> addDuplicate =
        askToAddDuplicate(m_global.database.dbConnection, strTitle);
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
    if (!storedOrShown(m_global.currentDVD->addDVD(strTitle), RetryBy::AddingAgain))
        return;
    const QString word = sortWord();
    const qint32 newest = setLatestDVD(m_global);
    UndoHistory::of(*this).recordAdd(newest, strTitle);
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
    if (MsgBox::show(tr("Are you sure you want to delete this DVD?"), tr("Deletion Warning"),
                     MsgBoxButtons::YesNo) != MsgBoxAnswer::Yes)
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
