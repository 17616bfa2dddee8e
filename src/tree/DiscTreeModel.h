#pragma once

#include "TreeNodes.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>

// Presents the tree's nodes to the view: text, picture and the drag of a DVD node.
class DiscTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit DiscTreeModel(QObject* parent = nullptr);

    TreeNodes& nodes() { return m_nodes; }
    QModelIndex indexOf(const TreeNode* node) const;
    static TreeNode* nodeAt(const QModelIndex& index);
    void setImageList(const QHash<QString, QIcon>& ilsTreeView) { m_images = ilsTreeView; }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    friend class TreeNodes;
    TreeNodes m_nodes;
    QHash<QString, QIcon> m_images;
};
