// Dragging a DVD node onto a category node of the grouped tree.
#include "DiscTree.h"
#include "Guarded.h"
#include "fillTree.h"
#include "MainWindow.h"
#include "setDroppedCategory.h"

#include <QComboBox>

void MainWindow::wireDragDrop() {
    // Each tree mouse signal goes through guarded to its handler.
    connect(m_c.tree, &DiscTree::mousePressed, this,
            guarded(this, &MainWindow::treePressed));
    connect(m_c.tree, &DiscTree::mouseMoved, this, guarded(this, &MainWindow::treeMouseMoved));
    connect(m_c.tree, &DiscTree::draggedOver, this, guarded(this, &MainWindow::treeDragMoved));
    connect(m_c.tree, &DiscTree::droppedAt, this, guarded(this, &MainWindow::treeDropped));
}

TreeNode* MainWindow::draggedNode() const {
    // The dragged node is looked up again by its key each time, so a rebuilt tree is searched
    // afresh. With no drag started the result is null.
    return dragNodeKey.isEmpty() ? nullptr : m_c.tree->nodes().find(dragNodeKey);
}

// The tree has already selected the pressed node and raised nodeClicked.
void MainWindow::treePressed(Qt::MouseButton button, const QPoint& point) {
    DiscTree& tree = *m_c.tree;
    TreeNode* pressed = tree.nodeAt(point);
    // A right or middle press leaves any pending drag alone. A left press on empty space drops it.
    if (button != Qt::LeftButton || !pressed) {
        if (button == Qt::LeftButton)
            dragNodeKey.clear();
        return;
    }
    tree.setDropHighlight(pressed);
    TreeNode* selected = tree.selectedNode();
    // A drag starts only if the tree accepted the drop highlight and the selected node is a DVD.
    // Otherwise both the key and the highlight are cleared.
    if (tree.dropHighlight() && selected && selected->isDisc()) {
        dragNodeKey = selected->key();
        return;
    }
    dragNodeKey.clear();
    tree.setDropHighlight(nullptr);
}

void MainWindow::treeMouseMoved(Qt::MouseButtons buttons, const QPoint&) {
    // Buttons must equal exactly the left button, so left plus right held together does not drag.
    if (!draggedNode() || buttons != Qt::LeftButton)
        return;
    dragging = true;
    m_c.tree->dragNode(m_c.tree->selectedNode() ? m_c.tree->selectedNode()
                                                        : draggedNode());
}

void MainWindow::treeDragMoved(const QPoint& point) {
    // While dragging, the highlight follows the node under the pointer, or is cleared over empty
    // space.
    if (draggedNode() && dragging)
        m_c.tree->setDropHighlight(m_c.tree->nodeAt(point));
}

void MainWindow::treeDropped(const QPoint& point) {
    DiscTree& tree = *m_c.tree;
    tree.setDropHighlight(tree.nodeAt(point));
    TreeNode* target = tree.dropHighlight();
    TreeNode* dragged = draggedNode();
    // The category is set only with a target, a dragged DVD, a target that is not refused and a
    // non-empty sort word.
    if (target && dragged && !isRefusedDropTarget(target, dragged)) {
        const QString word = sortWord();
        if (!word.isEmpty())
            setDroppedCategory(word, lookup(categoryField(word)->column).combo, dragged, target,
                               word);
    }
    // Every drop ends the drag and clears the highlight and the key, whether or not a category was
    // set.
    dragging = false;
    tree.setDropHighlight(nullptr);
    dragNodeKey.clear();
}
