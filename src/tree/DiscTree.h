#pragma once

#include "DiscTreeModel.h"

#include <QTreeView>

// The collection tree control: nodes by key and position, selection,
// expansion, hit testing and the drop highlight, over a plain tree view.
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

    // After a build: opens the nodes marked expanded while the tree was built.
    void applyExpansion();
    void setImageList(const QHash<QString, QIcon>& ilsTreeView);

signals:
    void Click();
    void Expand(TreeNode* node);
    void Collapse(TreeNode* node);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    DiscTreeModel m_model;
    TreeNode* m_dropHighlight = nullptr;
};
