/*
 * Puts a table of the collection's DVDs in a stacked widget that takes the tree's place, and keeps
 * the table's selection and the tree's marking the same DVD. The constructor builds the stack
 * first, because addViewMenu sets the stack's page and calls arrange. A change in the tree's
 * selection or a model reset runs followTree, which selects the matching row while m_following is
 * set, so rowChosen ignores that change. A row the user chooses goes through rowChosen, which
 * opens the DVD by way of the tree. Rows are read only by ensureLoaded, and only while m_stale is
 * set and the connection is open; collectionOpened and treeRebuilt can set it again, and
 * discChanged refreshes a single row.
 */
#include "DetailsView.h"

#include "Collection.h"
#include "Connection.h"
#include "DetailsModel.h"
#include "DetailsSettings.h"
#include "DetailsTable.h"
#include "DiscTree.h"
#include "FindCommands.h"
#include "FocusValidator.h"
#include "Guarded.h"
#include "PaneSplitter.h"
#include "TreeBuildParts.h"
#include "fillTree.h"
#include "MainWindow.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStackedWidget>

DetailsView::DetailsView(MainWindow& window)
    : QObject(&window), m_window(window), m_model(new DetailsModel(this)),
      m_table(new DetailsTable()) {
    m_table->setModel(m_model);
    // placeInWindow must come before addViewMenu, which switches m_stack's page and reads it
    // through isShown.
    placeInWindow();
    addViewMenu();
    rememberHeader();
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            guarded(this, &DetailsView::rowChosen));
    // A reload loses the selection, so the open DVD's row is marked again.
    connect(m_model, &QAbstractItemModel::modelReset, this,
            guarded(this, &DetailsView::followTree));
    DiscTree* tree = m_window.controls().tree;
    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            guarded(this, &DetailsView::followTree));
    // A rebuilt tree can mean another program wrote to the file; treeRebuilt compares data
    // versions to decide whether to reread the rows.
    connect(&tree->discModel(), &QAbstractItemModel::modelReset, this,
            guarded(this, &DetailsView::treeRebuilt));
    // The find count depends on the row count, so every reset, insert or removal updates it.
    connect(m_model, &QAbstractItemModel::modelReset, this, guarded(this, &DetailsView::showCount));
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            guarded(this, &DetailsView::showCount));
    connect(m_model, &QAbstractItemModel::rowsRemoved, this,
            guarded(this, &DetailsView::showCount));
}

// The header as the last run left it, and every change to it kept.
void DetailsView::rememberHeader() {
    QHeaderView* header = m_table->horizontalHeader();
    // The header is restored before the save slots are connected, so restoring it writes nothing
    // back.
    DetailsSettings::restoreHeader(*header);
    const auto save = [header] { DetailsSettings::saveHeader(*header); };
    connect(header, &QHeaderView::sectionMoved, this, guarded(save));
    connect(header, &QHeaderView::sectionResized, this, guarded(save));
    connect(header, &QHeaderView::sortIndicatorChanged, this, guarded(save));
}

// The tree and the table share the tree's place in the left column; the
// count of a find stands above the table.
void DetailsView::placeInWindow() {
    DiscTree* tree = m_window.controls().tree;
    QWidget* parent = tree->parentWidget();
    m_stack = new QStackedWidget(parent);
    m_stack->setObjectName(QStringLiteral("stkDiscViews"));
    // replaceWidget hands back the layout item that held the tree, and that item is deleted. The
    // tree survives and is added to the stack below as page 0.
    delete parent->layout()->replaceWidget(tree, m_stack);
    auto* tablePage = new QWidget(m_stack);
    auto* column = new QVBoxLayout(tablePage);
    column->setContentsMargins(0, 0, 0, 0);
    m_count = new QLabel(tablePage);
    m_count->setObjectName(QStringLiteral("lblDetailsCount"));
    m_count->setTextFormat(Qt::PlainText);
    m_count->setWordWrap(true);
    m_count->hide();
    column->addWidget(m_count);
    // Stretch 1 gives the table all the height the label leaves over.
    column->addWidget(m_table, 1);
    m_stack->addWidget(tree);
    m_stack->addWidget(tablePage);
    // Page 0 is the tree and page 1 the table page; isShown depends on this order.
    m_stack->setCurrentWidget(tree);
}

void DetailsView::addViewMenu() {
    QMenu* view = new QMenu(tr("&View"), m_window.menuBar());
    view->menuAction()->setObjectName(QStringLiteral("mnuView"));
    // The View menu goes into the menu bar just before aboutAction.
    m_window.menuBar()->insertMenu(m_window.controls().aboutAction, view);
    m_treeAction = view->addAction(tr("&Tree"));
    m_treeAction->setObjectName(QStringLiteral("mnuViewTree"));
    m_detailsAction = view->addAction(tr("&Details"));
    m_detailsAction->setObjectName(QStringLiteral("mnuViewDetails"));
    view->addSeparator();
    QMenu* sortBy = view->addMenu(tr("&Sort By"));
    sortBy->menuAction()->setObjectName(QStringLiteral("mnuViewSortBy"));
    // Each time the menu opens it is rebuilt, so it shows the table's sort state at that moment.
    connect(sortBy, &QMenu::aboutToShow, this, guarded([this, sortBy] {
                sortBy->clear();
                m_table->fillSortMenu(sortBy);
            }));
    QMenu* columns = view->addMenu(tr("&Columns"));
    columns->menuAction()->setObjectName(QStringLiteral("mnuViewColumns"));
    connect(columns, &QMenu::aboutToShow, this, guarded([this, columns] {
                columns->clear();
                m_table->fillColumnMenu(columns);
            }));
    auto* group = new QActionGroup(view);
    group->setExclusive(true);
    for (QAction* action : {m_treeAction, m_detailsAction}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    // addArrangementItems adds Pages Beside and Below to this list, so all four are enabled only
    // while the table is shown.
    m_tableMenus = {sortBy->menuAction(), columns->menuAction()};
    addArrangementItems(view);
    // The saved choice picks both the checked item and the page. setChecked does not emit
    // triggered, so this saves nothing.
    const bool details = DetailsSettings::detailsChosen();
    (details ? m_detailsAction : m_treeAction)->setChecked(true);
    m_stack->setCurrentIndex(details ? 1 : 0);
    for (QAction* menu : m_tableMenus)
        menu->setEnabled(details);
    arrange();
    connect(m_treeAction, &QAction::triggered, this, guarded([this] { showView(false); }));
    connect(m_detailsAction, &QAction::triggered, this, guarded([this] { showView(true); }));
}

// View > Pages Beside and Pages Below: where the pages stand beside the table.
void DetailsView::addArrangementItems(QMenu* view) {
    view->addSeparator();
    m_besideAction = view->addAction(tr("Pages &Beside"));
    m_besideAction->setObjectName(QStringLiteral("mnuViewPagesBeside"));
    m_belowAction = view->addAction(tr("Pages Be&low"));
    m_belowAction->setObjectName(QStringLiteral("mnuViewPagesBelow"));
    auto* group = new QActionGroup(view);
    group->setExclusive(true);
    for (QAction* action : {m_besideAction, m_belowAction}) {
        action->setCheckable(true);
        group->addAction(action);
        m_tableMenus << action;
        connect(action, &QAction::triggered, this, guarded([this] {
                    DetailsSettings::savePagesBelow(m_belowAction->isChecked());
                    arrange();
                }));
    }
    (DetailsSettings::pagesBelowChosen() ? m_belowAction : m_besideAction)->setChecked(true);
}

// The splitter as the view and the pages' place ask, and the sort options
// disabled while the table, sorted by its headers, is shown.
void DetailsView::arrange() {
    using Arrangement = PaneSplitter::Arrangement;
    const bool details = isShown();
    // Sort options are disabled while the table is shown. Examples: with the tree shown,
    // TreeBeside is used whatever Pages Below says; with the table shown and Pages Below checked,
    // TableBelow is used.
    m_window.sortHolder()->setEnabled(!details);
    m_window.paneSplitter().arrange(!details                     ? Arrangement::TreeBeside
                                    : m_belowAction->isChecked() ? Arrangement::TableBelow
                                                                 : Arrangement::TableBeside);
    showCount();
}

// As the tree's root says it during a find: "DVD Collection (3 of 120)", or
// that no DVD matches.
void DetailsView::showCount() {
    const TreeFilter filter = m_window.m_findCommands->treeFilter();
    // The label shows only with the table page current, the rows read and a find active. An
    // inactive find yields a default TreeFilter whose shows is empty, so the label is hidden.
    const bool counting = isShown() && m_model->isLoaded() && filter.shows;
    if (counting)
        m_count->setText(
            filteredRootText(filter.nothingFound, m_model->rowCount(), m_model->discCount()));
    m_count->setVisible(counting);
}

bool DetailsView::isShown() const {
    return m_stack->currentIndex() == 1;
}

void DetailsView::showView(bool details) {
    DetailsSettings::saveChoice(details);
    QWidget* tree = m_window.controls().tree;
    // Focus is read before the switch, because hiding a page takes focus away from its widget. The
    // new page gets focus only if the old one had it.
    const bool hadFocus = (isShown() ? m_table : tree)->hasFocus();
    m_stack->setCurrentIndex(details ? 1 : 0);
    for (QAction* menu : m_tableMenus)
        menu->setEnabled(details);
    // Rows are loaded before arrange, so showCount already sees a loaded model.
    if (details)
        ensureLoaded();
    arrange();
    if (hadFocus)
        (details ? m_table : tree)->setFocus();
}

void DetailsView::listenTo(Collection& collection) {
    // Added and removed DVDs both go to discChanged straight away; only changes to a DVD are
    // queued.
    const auto row = guarded(this, &DetailsView::discChanged);
    connect(&collection, &Collection::discAdded, this, row);
    connect(&collection, &Collection::discRemoved, this, row);
    // After the event that wrote: a click whose press first wrote a renamed
    // title still lands on the row it was aimed at.
    connect(&collection, &Collection::discChanged, this,
            guarded([this](qint32 id, const QStringList&) { discChanged(id); }),
            Qt::QueuedConnection);
    connect(&collection, &Collection::replaced, this,
            guarded(this, &DetailsView::collectionOpened));
}

void DetailsView::collectionOpened() {
    // The old rows go away at once. If the table is hidden, loading waits until it is next shown.
    m_stale = true;
    m_model->clear();
    if (isShown())
        ensureLoaded();
}

void DetailsView::ensureLoaded() {
    // When the connection is closed, m_stale stays set, so the next showing tries the load again.
    if (!m_stale || !m_window.global().database.dbConnection.isOpen())
        return;
    {
        // Selection signals are blocked during the load, so passing selections cannot reach
        // rowChosen and open a DVD.
        const QSignalBlocker blocker(m_table->selectionModel());
        m_model->load(m_window.global().database.dbConnection);
    }
    // The data version is recorded so treeRebuilt can tell whether the file changed since this
    // read.
    m_loadedVersion = m_window.global().database.dbConnection.dataVersion();
    m_stale = false;
    followTree();
}

void DetailsView::discChanged(qint32 id) {
    // Until the rows are loaded there is nothing to refresh, because the full load will read this
    // DVD too.
    if (id <= 0 || !m_model->isLoaded())
        return;
    {
        // m_following is set during the refresh, so a selection change the model causes does not
        // open a DVD through rowChosen.
        const QScopedValueRollback<bool> following(m_following, true);
        m_model->refreshRow(m_window.global().database.dbConnection, id);
    }
    followTree();
}

qint32 DetailsView::chosenID() const {
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    // The id is 0 when no row is selected; rowChosen treats 0 as no choice.
    return rows.isEmpty() ? 0 : m_model->idAt(rows.first().row());
}

// A row chosen by the user opens its DVD as a click on its node does: the
// pending edit is checked first, and a refused check keeps the open DVD's row.
void DetailsView::rowChosen() {
    const qint32 id = chosenID();
    // The check skips changes that followTree makes and skips an emptied selection.
    if (m_following || id == 0)
        return;
    DiscTree* tree = m_window.controls().tree;
    if (id == selectedDiscId(*tree))
        return;
    TreeNode* node = tree->nodes().findDisc(id);
    // If the tree has no node for the id, or the pending edit is refused, the table goes back to
    // the tree's DVD.
    if (!node || !m_window.focusValidator().validateFocusedEditor()) {
        followTree();
        return;
    }
    tree->setSelectedNode(node);
    tree->ensureNodeVisible(node);
    m_window.openSelectedDisc();
    // If the DVD did not open, its row is read again through discChanged.
    if (!m_window.global().currentDisc->isOpen())
        discChanged(id); // gone from the file
}

// The tree is built anew when another program changed the file (a DVD it
// deleted was clicked, say): the rows are then read anew too.
void DetailsView::treeRebuilt() {
    Connection& connection = m_window.global().database.dbConnection;
    // Example: rows read at data version 5 with the file now at 7 means a full reload. With an
    // equal version, only the selection is refreshed.
    if (m_model->isLoaded() && connection.isOpen() && connection.dataVersion() != m_loadedVersion)
        collectionOpened();
    followTree();
}

void DetailsView::followTree() {
    // The rollback clears m_following on every return, including the early one.
    const QScopedValueRollback<bool> following(m_following, true);
    const qint32 id = selectedDiscId(*m_window.controls().tree);
    // An id of zero or less, or a DVD with no row, clears the table's selection.
    const int row = id > 0 ? m_model->rowOf(id) : -1;
    QItemSelectionModel* selection = m_table->selectionModel();
    if (row < 0) {
        selection->clear();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    // ClearAndSelect with Rows makes this whole row the only selection and also the current index,
    // and scrollTo brings it into view.
    selection->setCurrentIndex(index,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(index);
}
