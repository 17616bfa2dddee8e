// Dragging a DVD node onto a category node of the grouped tree.
#include "DiscTree.h"
#include "Guarded.h"
#include "fillTree.h"
#include "frmMain.h"
#include "setDroppedCategory.h"

#include <QComboBox>

void frmMain::wireDragDrop() {
    connect(m_c.treDiscs, &DiscTree::mousePressed, this,
            guarded(this, &frmMain::treDiscs_MouseDown));
    connect(m_c.treDiscs, &DiscTree::mouseMoved, this, guarded(this, &frmMain::treDiscs_MouseMove));
    connect(m_c.treDiscs, &DiscTree::draggedOver, this, guarded(this, &frmMain::treDiscs_DragOver));
    connect(m_c.treDiscs, &DiscTree::droppedAt, this, guarded(this, &frmMain::treDiscs_DragDrop));
}

TreeNode* frmMain::draggedNode() const {
    return dragNodeKey.isEmpty() ? nullptr : m_c.treDiscs->nodes().find(dragNodeKey);
}

// The tree has already selected the pressed node and raised nodeClicked.
void frmMain::treDiscs_MouseDown(Qt::MouseButton button, const QPoint& point) {
    DiscTree& tree = *m_c.treDiscs;
    TreeNode* pressed = tree.nodeAt(point);
    if (button != Qt::LeftButton || !pressed) {
        if (button == Qt::LeftButton)
            dragNodeKey.clear();
        return;
    }
    tree.setDropHighlight(pressed);
    TreeNode* selected = tree.selectedNode();
    if (tree.dropHighlight() && selected && selected->isDVD()) {
        dragNodeKey = selected->key();
        return;
    }
    dragNodeKey.clear();
    tree.setDropHighlight(nullptr);
}

void frmMain::treDiscs_MouseMove(Qt::MouseButtons buttons, const QPoint&) {
    if (!draggedNode() || buttons != Qt::LeftButton)
        return;
    dragging = true;
    m_c.treDiscs->dragNode(m_c.treDiscs->selectedNode() ? m_c.treDiscs->selectedNode()
                                                        : draggedNode());
}

void frmMain::treDiscs_DragOver(const QPoint& point) {
    if (draggedNode() && dragging)
        m_c.treDiscs->setDropHighlight(m_c.treDiscs->nodeAt(point));
}

void frmMain::treDiscs_DragDrop(const QPoint& point) {
    DiscTree& tree = *m_c.treDiscs;
    tree.setDropHighlight(tree.nodeAt(point));
    TreeNode* target = tree.dropHighlight();
    TreeNode* dragged = draggedNode();
    if (target && dragged && !isRefusedDropTarget(target, dragged)) {
        const QString word = sortWord();
        if (!word.isEmpty())
            setDroppedCategory(word, lookup(QStringLiteral("cbo") + word).combo, dragged, target,
                               word);
    }
    dragging = false;
    tree.setDropHighlight(nullptr);
    dragNodeKey.clear();
}
