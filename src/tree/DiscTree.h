#pragma once

#include "DiscTreeModel.h"

#include <QTreeView>

// The collection tree control: nodes by key and position, selection,
// expansion, hit testing and the drop highlight, over a plain tree view.
// A left press on a node selects it and raises nodeClicked at once, then
// mousePressed; the release of that press raises no second nodeClicked.
// Presses of other buttons, and moves with any button held, never move the
// selection; moves raise mouseMoved. The focus reached from the keyboard
// always shows on an item: the highlighted node's, else the first. Its members name nodes, so that none
// hides the view's own (model(), setExpanded()).
class DiscTree : public QTreeView {
    Q_OBJECT
public:
    explicit DiscTree(QWidget* parent = nullptr);

    TreeNodes& nodes() { return m_model.nodes(); }
    DiscTreeModel& discModel() { return m_model; }

    TreeNode* selectedNode() const;
    void setSelectedNode(TreeNode* node); // null clears the selection
    void ensureNodeVisible(TreeNode* node);
    void setNodeExpanded(TreeNode* node, bool expanded);
    bool isNodeExpanded(TreeNode* node) const;
    TreeNode* nodeAt(const QPoint& point) const;
    TreeNode* dropHighlight() const { return m_dropHighlight; }
    void setDropHighlight(TreeNode* node);
    // A picture of the node, to follow the pointer while it is dragged.
    QPixmap dragImage(const TreeNode* node) const;
    // Drags the node with the mouse until the button is released (a drop on
    // the tree raises droppedAt).
    void dragNode(const TreeNode* node);

    // After a build: opens the nodes marked expanded while the tree was built.
    void applyExpansion();
    void setImageList(const QHash<QString, QIcon>& ilsTreeView);

signals:
    void nodeClicked();
    void nodeExpanded(TreeNode* node);
    void nodeCollapsed(TreeNode* node);
    void mousePressed(Qt::MouseButton button, const QPoint& point);
    void mouseMoved(Qt::MouseButtons buttons, const QPoint& point);
    void draggedOver(const QPoint& point);
    void droppedAt(const QPoint& point);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool isOnExpandArrow(const QPoint& point) const;

    DiscTreeModel m_model;
    TreeNode* m_dropHighlight = nullptr;
    bool m_clickedOnPress = false;
};

// The mime type of a dragged DVD node; its data is the node's key.
inline const QString kDiscNodeMimeType = QStringLiteral("application/x-reelbox-disc-node");
