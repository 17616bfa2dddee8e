/*
 * A single-selection tree view over its own DiscTreeModel that turns clicks, keys and expansion
 * into signals about TreeNode objects and marks a drop target. Nodes are found from indexes
 * through DiscTreeModel::nodeAt, and indexes from nodes through indexOf. Expansion is kept both in
 * the view and in each node's expanded flag, which applyExpansion lays back onto the view.
 * Keyboard moves and activation keys emit nodeClicked just as a mouse click does.
 */
#include "DiscTree.h"

#include "Guarded.h"
#include "fillTree.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

DiscTree::DiscTree(QWidget* parent) : QTreeView(parent) {
    setObjectName(QStringLiteral("treDiscs"));
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(&m_model);
    setAccessibleName(QCoreApplication::translate("DiscTree", "DVD Collection"));
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true); // drag events reach the view through its viewport
    connect(this, &QTreeView::clicked, this, guarded([this] {
                // std::exchange reads and clears the flag in one step: a click whose press has
                // already set the flag emits nothing, and the next click counts again.
                if (!std::exchange(m_clickedOnPress, false))
                    emit nodeClicked();
            }));
    connect(this, &QTreeView::expanded, this, guarded([this](const QModelIndex& index) {
                emit nodeExpanded(DiscTreeModel::nodeAt(index));
            }));
    connect(this, &QTreeView::collapsed, this, guarded([this](const QModelIndex& index) {
                emit nodeCollapsed(DiscTreeModel::nodeAt(index));
            }));
    // The highlighted node is forgotten before the model resets or removes rows, so it never names
    // a node that has gone.
    connect(&m_model, &QAbstractItemModel::modelAboutToBeReset, this,
            guarded([this] { m_dropHighlight = nullptr; }));
    connect(&m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            guarded([this] { m_dropHighlight = nullptr; }));
}

void DiscTree::setImageList(const QHash<QString, QIcon>& ilsTreeView) {
    m_model.setImageList(ilsTreeView);
}

TreeNode* DiscTree::selectedNode() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? nullptr : DiscTreeModel::nodeAt(selected.first());
}

void DiscTree::setSelectedNode(TreeNode* node) {
    if (!node) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = m_model.indexOf(node);
    // ClearAndSelect makes the node the only selected one as well as the current one.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void DiscTree::ensureNodeVisible(TreeNode* node) {
    // Every ancestor, from the parent up to the root, is opened so that the node has a visible row
    // to scroll to.
    for (TreeNode* ancestor = node ? node->parent : nullptr; ancestor; ancestor = ancestor->parent)
        setNodeExpanded(ancestor, true);
    if (node)
        scrollTo(m_model.indexOf(node));
}

void DiscTree::setNodeExpanded(TreeNode* node, bool expanded) {
    if (!node)
        return;
    // The node keeps the state so applyExpansion can restore it later.
    node->expanded = expanded;
    QTreeView::setExpanded(m_model.indexOf(node), expanded);
}

bool DiscTree::isNodeExpanded(TreeNode* node) const {
    // This reads the view's state, not the node's flag.
    return node && isExpanded(m_model.indexOf(node));
}

void DiscTree::applyExpansion() {
    TreeNode* root = nodes().root();
    if (!root)
        return;
    if (root->expanded && !root->children.empty())
        QTreeView::setExpanded(m_model.indexOf(root), true);
    // Category nodes come before any DVD node; DVD nodes have nothing to open.
    for (TreeNode* node : root->children) {
        if (node->isDisc())
            break;
        if (node->expanded && !node->children.empty())
            QTreeView::setExpanded(m_model.indexOf(node), true);
    }
}

TreeNode* DiscTree::nodeAt(const QPoint& point) const {
    return DiscTreeModel::nodeAt(indexAt(point));
}

void DiscTree::setDropHighlight(TreeNode* node) {
    m_dropHighlight = node;
    viewport()->update();
}

// Qt finds a current item only the first time the view takes the focus:
// after a build there is none, and the focus would show nowhere. Making one
// current selects nothing and opens nothing.
void DiscTree::focusInEvent(QFocusEvent* event) {
    runGuarded([&] {
        QTreeView::focusInEvent(event);
        // A mouse click picks its own current item, so only keyboard and other kinds of focus get
        // one here.
        if (event->reason() == Qt::MouseFocusReason || !selectionModel())
            return;
        TreeNode* selected = selectedNode();
        const QModelIndex current = currentIndex();
        // The selected node is preferred, then the existing current item, then the first row.
        const QModelIndex wanted = selected ? m_model.indexOf(selected)
                                   : current.isValid() ? current
                                                       : m_model.index(0, 0);
        if (wanted.isValid() && wanted != current)
            selectionModel()->setCurrentIndex(wanted, QItemSelectionModel::NoUpdate);
    });
}

void DiscTree::keyPressEvent(QKeyEvent* event) {
    runGuarded([&] {
        const QModelIndex before = currentIndex();
        QTreeView::keyPressEvent(event);
        const bool activates = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                               event->key() == Qt::Key_Space;
        // Example: Down moves the current item, so the item is selected and nodeClicked fires.
        // Enter on an already selected row fires nodeClicked without a move.
        if (currentIndex() != before || activates) {
            if (currentIndex().isValid() && !selectionModel()->isSelected(currentIndex()))
                selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
            emit nodeClicked();
        }
    });
}
