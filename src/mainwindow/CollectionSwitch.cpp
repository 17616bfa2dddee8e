// Closing the open collection and opening another in the same window.
#include "CollectionCheck.h"
#include "CollectionCommands.h"
#include "ControlStates.h"
#include "DetailsView.h"
#include "DiscTree.h"
#include "FatalError.h"
#include "FindCommands.h"
#include "MsgBox.h"
#include "StatsCommand.h"
#include "UndoHistory.h"
#include "AboutDialog.h"
#include "MainWindow.h"
#include "LoanMenu.h"

#include <QPushButton>

namespace {
// The ids behind the lookup lists; filling a list from an empty table sets none.
void forgetLookups(Session& global) {
    // Each id list keeps a leading 0 ahead of its combo's items, so combo item n has its id at
    // index n + 1, which is why discChanged subtracts 1.
    for (QVector<qint32>* ids : {&global.genreIds, &global.regionIds, &global.ratingIds,
                                 &global.caseTypeIds, &global.currentLocationIds})
        *ids = {0};
    for (qint16* count : {&global.genreCount, &global.regionCount, &global.ratingCount,
                          &global.caseTypeCount, &global.currentLocationCount})
        *count = 0;
}
} // namespace

CollectionResult MainWindow::openCollection(const CollectionLocation& location) {
    // The file is checked on a connection of its own before anything is closed, so a refused file
    // leaves the open collection untouched.
    const QString problem = collectionFileProblem(location.databaseFile);
    if (!problem.isEmpty())
        return {problem};
    // A copy, because loadCollection overwrites m_session.location.
    const CollectionLocation previous = m_session.location;
    try {
        loadCollection(location);
    } catch (const std::exception& error) {
        // The file changed since it was checked: the previous collection comes back.
        loadCollection(previous);
        return {FatalError::describe(error)};
    }
    return {};
}

void MainWindow::loadCollection(const CollectionLocation& location) {
    // closeCollection closes the open DVD before the collection itself.
    closeCollection();
    m_session.location = location;
    m_c.pages.portableFolder = location.portableFolder;
    m_session.editMode = EditMode::None;
    m_session.initDatabase();
    // Runs before the lists are filled, so a list whose table is empty does not keep the previous
    // collection's ids.
    forgetLookups(m_session);
    for (const char* combo :
         {"cboGenre", "cboRegion", "cboRating", "cboCaseType", "cboCurrentLocation"})
        fillCombo(QString::fromLatin1(combo));
    clearFields(m_c);
    setBrowseState(m_c);
    m_c.addButton->hide();
    setWindowTitle(caption());
    // The tree is grouped by the sort word currently chosen.
    fillTree(sortWord(), 0);
    // Runs last, once the lists, fields and tree are filled; collectionOpened dereferences
    // currentDisc without a check.
    collectionOpened();
}

void MainWindow::collectionOpened() {
    // The new DVD object's callbacks are set here so its changes reach this window.
    m_session.currentDisc->openChanged = [this] { refreshDeleteCommand(); };
    m_session.currentDisc->toldUser = [](const QString& text) { MsgBox::show(text); };
    refreshDeleteCommand();
    UndoHistory::of(*this).collectionOpened();
    m_details->collectionOpened();
    m_loanMenu->collectionOpened();
    // Besides the status bar label, this also puts the file first in the recent list.
    m_collectionCommands->showOpenCollection(m_session.location.databaseFile);
    m_findCommands->collectionOpened(m_session.collection);
    m_statsCommand->collectionOpened();
    // The About dialog is updated only when it has been created.
    if (m_aboutDialog)
        m_aboutDialog->setCollectionFile(m_session.location.databaseFile);
}
