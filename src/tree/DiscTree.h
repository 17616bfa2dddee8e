#pragma once

#include "DiscTreeModel.h"

#include <QTreeView>

// The collection tree control: nodes by key and position, selection,
// expansion, hit testing and the drop highlight, over a plain tree view.
// A left press on a node selects it and raises Click at once, then
// MouseDown; the release of that press raises no second Click. Presses of
// other buttons, and moves with any button held, never move the selection;
// moves raise MouseMove.
class DiscTree : public QTreeView {
    Q_OBJECT
public:
    explicit DiscTree(QWidget* parent = nullptr);

    TreeNodes& Nodes() { return m_model.nodes(); }
    DiscTreeModel& model() { return m_model; }

    TreeNode* SelectedItem() const;
    void setSelectedItem(TreeNode* node); // null clears the selection
    void EnsureVisible(TreeNode* node);
    void setExpanded(TreeNode* node, bool blnExpanded);
    bool isNodeExpanded(TreeNode* node) const;
    TreeNode* HitTest(const QPoint& point) const;
    TreeNode* DropHighlight() const { return m_dropHighlight; }
    void setDropHighlight(TreeNode* node);
    // A picture of the node, to follow the pointer while it is dragged.
    QPixmap CreateDragImage(const TreeNode* node) const;
    // Drags the node with the mouse until the button is released (a drop on
    // the tree raises DragDrop).
    void Drag(const TreeNode* node);

    // After a build: opens the nodes marked expanded while the tree was built.
    void applyExpansion();
    void setImageList(const QHash<QString, QIcon>& ilsTreeView);

signals:
    void Click();
    void Expand(TreeNode* node);
    void Collapse(TreeNode* node);
    void MouseDown(Qt::MouseButton button, const QPoint& point);
    void MouseMove(Qt::MouseButtons buttons, const QPoint& point);
    void DragOver(const QPoint& point);
    void DragDrop(const QPoint& point);

protected:
    void keyPressEvent(QKeyEvent* event) override;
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
    bool m_blnClickedOnPress = false;
};

// The mime type of a dragged DVD node; its data is the node's key.
inline const QString kDiscNodeMimeType = QStringLiteral("application/x-reelbox-disc-node");
