#include "DiscTreeModel.h"

#include <QMimeData>

DiscTreeModel::DiscTreeModel(QObject* parent) : QAbstractItemModel(parent), m_nodes(*this) {}

TreeNode* DiscTreeModel::nodeAt(const QModelIndex& index) {
    return index.isValid() ? static_cast<TreeNode*>(index.internalPointer()) : nullptr;
}

QModelIndex DiscTreeModel::indexOf(const TreeNode* node) const {
    if (!node)
        return QModelIndex();
    return createIndex(node->row, 0, const_cast<TreeNode*>(node));
}

QModelIndex DiscTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return QModelIndex();
    const TreeNode* parentNode = nodeAt(parent);
    if (!parentNode)
        return row == 0 && m_nodes.root() ? createIndex(0, 0, m_nodes.root()) : QModelIndex();
    if (row >= parentNode->childCount())
        return QModelIndex();
    return createIndex(row, 0, parentNode->children[size_t(row)]);
}

QModelIndex DiscTreeModel::parent(const QModelIndex& child) const {
    const TreeNode* node = nodeAt(child);
    return node ? indexOf(node->parent) : QModelIndex();
}

int DiscTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0)
        return 0;
    const TreeNode* node = nodeAt(parent);
    if (!node)
        return m_nodes.root() ? 1 : 0;
    return node->childCount();
}

int DiscTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant DiscTreeModel::data(const QModelIndex& index, int role) const {
    const TreeNode* node = nodeAt(index);
    if (!node)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return node->text;
    if (role == Qt::DecorationRole)
        return m_images.value(node->image());
    return QVariant();
}

Qt::ItemFlags DiscTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}
