#include "TreeNodes.h"

#include "DiscTreeModel.h"

#include <algorithm>

TreeNode* TreeNodes::Add(TreeNode* relative, const QString& strKey, const QString& strText,
                         const QString& strImage) {
    auto node = std::make_unique<TreeNode>();
    node->Key = strKey;
    node->Text = strText;
    node->Image = strImage;
    node->Parent = relative;
    TreeNode* added = node.get();
    ++m_changeSerial;
    const int intRow = relative ? relative->Children() : (Root() ? 1 : 0);
    added->intRow = intRow;
    if (!m_blnBuilding) {
        m_blnAsBuilt = false;
        m_model.beginInsertRows(m_model.indexOf(relative), intRow, intRow);
    }
    if (relative)
        relative->children.push_back(added);
    m_nodes.push_back(std::move(node));
    m_byKey.insert(strKey, added);
    if (!m_blnBuilding)
        m_model.endInsertRows();
    return added;
}

TreeNode* TreeNodes::Insert(TreeNode* relative, int intRow, int intPosition, const QString& strKey,
                            const QString& strText, const QString& strImage) {
    auto node = std::make_unique<TreeNode>();
    node->Key = strKey;
    node->Text = strText;
    node->Image = strImage;
    node->Parent = relative;
    node->intRow = intRow;
    TreeNode* added = node.get();
    ++m_changeSerial;
    m_blnAsBuilt = false;
    m_model.beginInsertRows(m_model.indexOf(relative), intRow, intRow);
    auto& siblings = relative->children;
    siblings.insert(siblings.begin() + intRow, added);
    for (size_t i = size_t(intRow) + 1; i < siblings.size(); ++i)
        siblings[i]->intRow = int(i);
    m_nodes.insert(m_nodes.begin() + (intPosition - 1), std::move(node));
    m_byKey.insert(strKey, added);
    m_model.endInsertRows();
    return added;
}

void TreeNodes::Clear() {
    ++m_changeSerial;
    m_blnAsBuilt = false;
    if (!m_blnBuilding)
        m_model.beginResetModel();
    m_byKey.clear();
    m_nodes.clear();
    if (!m_blnBuilding)
        m_model.endResetModel();
}

void TreeNodes::reserve(int intCount) {
    m_nodes.reserve(size_t(intCount));
    m_byKey.reserve(intCount);
}

void TreeNodes::Remove(const QString& strKey) {
    TreeNode* node = Find(strKey);
    if (!node)
        return;
    while (!node->children.empty())
        Remove(node->children.back()->Key);
    TreeNode* parent = node->Parent;
    ++m_changeSerial;
    if (!m_blnBuilding) {
        m_blnAsBuilt = false;
        m_model.beginRemoveRows(m_model.indexOf(parent), node->intRow, node->intRow);
    }
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(siblings.begin() + node->intRow);
        for (size_t i = size_t(node->intRow); i < siblings.size(); ++i)
            siblings[i]->intRow = int(i);
    }
    m_byKey.remove(strKey);
    auto it = std::find_if(m_nodes.begin(), m_nodes.end(),
                           [node](const std::unique_ptr<TreeNode>& n) { return n.get() == node; });
    m_nodes.erase(it);
    if (!m_blnBuilding)
        m_model.endRemoveRows();
}

void TreeNodes::keepOnly(const std::vector<TreeNode*>& order) {
    ++m_changeSerial;
    for (TreeNode* node : order)
        node->blnKept = true;
    for (std::unique_ptr<TreeNode>& node : m_nodes) {
        if (node->blnKept) {
            node.release(); // owned again below, in its new place
        } else {
            m_byKey.remove(node->Key);
            node.reset();
        }
    }
    m_nodes.clear();
    m_nodes.reserve(order.size());
    for (TreeNode* node : order) {
        node->blnKept = false;
        m_nodes.emplace_back(node);
    }
}

TreeNode* TreeNodes::Item(int intPosition) const {
    if (intPosition < 1 || intPosition > Count())
        return nullptr;
    return m_nodes[size_t(intPosition - 1)].get();
}

void TreeNodes::setText(TreeNode* node, const QString& strText) {
    node->Text = strText;
    ++m_changeSerial;
    if (!m_blnBuilding) {
        m_blnAsBuilt = false;
        const QModelIndex index = m_model.indexOf(node);
        emit m_model.dataChanged(index, index, {Qt::DisplayRole});
    }
}

void TreeNodes::setImage(TreeNode* node, const QString& strImage) {
    if (node->Image == strImage)
        return;
    node->Image = strImage;
    if (!m_blnBuilding) {
        const QModelIndex index = m_model.indexOf(node);
        emit m_model.dataChanged(index, index, {Qt::DecorationRole});
    }
}

void TreeNodes::beginBuild() {
    m_model.beginResetModel();
    m_blnBuilding = true;
}

void TreeNodes::markAsBuilt(qint64 lngStamp) {
    m_blnAsBuilt = true;
    m_lngBuildStamp = lngStamp;
}

void TreeNodes::endBuild() {
    m_blnBuilding = false;
    m_model.endResetModel();
}
