/*
 * Owns every node in a vector kept in creation order and indexes each by key. Each node's parent,
 * children and row are kept in step, and every change is bracketed by the model's begin and end
 * calls so attached views follow. Between beginBuild and endBuild those per-node calls are
 * skipped, since one model reset covers the whole build, and keepOnly may then reorder and prune
 * the nodes. Each add, remove or rename moves changeSerial on, and any such change made outside a
 * build drops the as-built mark.
 */
#include "TreeNodes.h"

#include "DiscTreeModel.h"

#include <algorithm>

namespace {
std::unique_ptr<TreeNode> makeNode(TreeNode* parent, const QString& key, const QString& text,
                                   const QString& image) {
    auto node = std::make_unique<TreeNode>();
    // A key in DVD form becomes a numeric id; any other key is kept as text in name.
    node->id = dvdIdOfKey(key);
    if (node->id < 0)
        node->name = std::make_unique<const QString>(key);
    node->text = text;
    node->setImage(image);
    node->parent = parent;
    return node;
}
} // namespace

TreeNode* TreeNodes::add(TreeNode* relative, const QString& key, const QString& text,
                         const QString& image) {
    return append(makeNode(relative, key, text, image));
}

TreeNode* TreeNodes::addDisc(TreeNode* parent, qint32 id, const QString& title,
                            const QString& image) {
    if (id < 0) // a damaged row's: its key is held as a text
        return add(parent, kDiscNodePrefix + QString::number(id), title, image);
    auto node = std::make_unique<TreeNode>();
    node->id = id;
    node->text = title;
    node->setImage(image);
    node->parent = parent;
    return append(std::move(node));
}

TreeNode* TreeNodes::append(std::unique_ptr<TreeNode> node) {
    TreeNode* added = node.get();
    TreeNode* relative = added->parent;
    ++m_changeSerial;
    // The new row is the parent's child count, so the node goes last; a first node with no parent
    // becomes the root at row 0.
    const int row = relative ? relative->childCount() : (root() ? 1 : 0);
    added->row = row;
    // During a build, the reset begun in beginBuild covers this insertion, and the as-built mark
    // is left for markAsBuilt to set.
    if (!m_building) {
        m_asBuilt = false;
        m_model.beginInsertRows(m_model.indexOf(relative), row, row);
    }
    if (relative)
        relative->children.push_back(added);
    m_nodes.push_back(std::move(node));
    m_byKey.insert(added);
    if (!m_building)
        m_model.endInsertRows();
    return added;
}

TreeNode* TreeNodes::insert(TreeNode* relative, int row, int position, const QString& key,
                            const QString& text, const QString& image) {
    std::unique_ptr<TreeNode> node = makeNode(relative, key, text, image);
    node->row = row;
    TreeNode* added = node.get();
    ++m_changeSerial;
    m_asBuilt = false;
    m_model.beginInsertRows(m_model.indexOf(relative), row, row);
    // relative is dereferenced here, so insert only adds children and never a root.
    auto& siblings = relative->children;
    siblings.insert(siblings.begin() + row, added);
    // Later siblings shift down by one: inserting at row 1 among three children renumbers the old
    // rows 1 and 2 to 2 and 3.
    for (size_t i = size_t(row) + 1; i < siblings.size(); ++i)
        siblings[i]->row = int(i);
    // position counts from 1, so position 1 puts the node first in creation order.
    m_nodes.insert(m_nodes.begin() + (position - 1), std::move(node));
    m_byKey.insert(added);
    m_model.endInsertRows();
    return added;
}

void TreeNodes::clear() {
    ++m_changeSerial;
    m_asBuilt = false;
    if (!m_building)
        m_model.beginResetModel();
    m_byKey.clear();
    m_nodes.clear();
    if (!m_building)
        m_model.endResetModel();
}

void TreeNodes::reserve(int size) {
    m_nodes.reserve(size_t(size));
    m_byKey.reserve(size);
}

void TreeNodes::remove(const QString& key) {
    if (TreeNode* node = find(key))
        remove(node);
}

void TreeNodes::remove(TreeNode* node) {
    // Children are removed first, the last child first, so each removal erases from the end of its
    // parent's list and views see the deepest rows go before their parent's.
    while (!node->children.empty())
        remove(node->children.back());
    TreeNode* parent = node->parent;
    ++m_changeSerial;
    if (!m_building) {
        m_asBuilt = false;
        m_model.beginRemoveRows(m_model.indexOf(parent), node->row, node->row);
    }
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(siblings.begin() + node->row);
        // Siblings after the gap move up one row, so indexOf, which reads row, stays correct.
        for (size_t i = size_t(node->row); i < siblings.size(); ++i)
            siblings[i]->row = int(i);
    }
    m_byKey.remove(node);
    // This is a linear search, because the index does not record creation order.
    auto it = std::find_if(m_nodes.begin(), m_nodes.end(),
                           [node](const std::unique_ptr<TreeNode>& n) { return n.get() == node; });
    m_nodes.erase(it);
    if (!m_building)
        m_model.endRemoveRows();
}

void TreeNodes::keepOnly(const std::vector<TreeNode*>& order) {
    ++m_changeSerial;
    for (TreeNode* node : order)
        node->kept = true;
    // Kept nodes are released so that clearing the vector does not free them; the others are
    // dropped from the index and freed.
    for (std::unique_ptr<TreeNode>& node : m_nodes) {
        if (node->kept) {
            node.release(); // owned again below, in its new place
        } else {
            m_byKey.remove(node.get());
            node.reset();
        }
    }
    m_nodes.clear();
    m_nodes.reserve(order.size());
    for (TreeNode* node : order) {
        // The scratch mark is cleared for the next call, and each kept node is owned again in its
        // new order.
        node->kept = false;
        m_nodes.emplace_back(node);
    }
}

TreeNode* TreeNodes::item(int position) const {
    // Positions count from 1: item(1) is the root, and 0 or anything past count gives null.
    if (position < 1 || position > count())
        return nullptr;
    return m_nodes[size_t(position - 1)].get();
}

void TreeNodes::setText(TreeNode* node, const QString& text) {
    node->text = text;
    ++m_changeSerial;
    if (!m_building) {
        m_asBuilt = false;
        const QModelIndex index = m_model.indexOf(node);
        emit m_model.dataChanged(index, index, {Qt::DisplayRole});
    }
}

void TreeNodes::setImage(TreeNode* node, const QString& image) {
    // Setting the image a node already has does nothing; an image change moves neither
    // changeSerial nor the as-built mark.
    if (node->image() == image)
        return;
    node->setImage(image);
    if (!m_building) {
        const QModelIndex index = m_model.indexOf(node);
        emit m_model.dataChanged(index, index, {Qt::DecorationRole});
    }
}

void TreeNodes::beginBuild() {
    // The reset begins before the flag is set, so views stop reading the model before nodes start
    // changing under it.
    m_model.beginResetModel();
    m_building = true;
}

void TreeNodes::markAsBuilt(qint64 stamp) {
    m_asBuilt = true;
    m_buildStamp = stamp;
}

void TreeNodes::endBuild() {
    // The flag is cleared before the reset ends, so any change made once views are told goes
    // through the per-node path.
    m_building = false;
    m_model.endResetModel();
}
