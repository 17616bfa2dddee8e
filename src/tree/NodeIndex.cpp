/*
 * Looks nodes up by key through three maps: the other nodes by their key text, and DVD nodes by
 * id. DVD ids go into a vector indexed by id while they stay near the DVD count, and into a hash
 * beyond that. A key lookup first turns a DVD key back into its id, so finding by key or by id
 * reaches the same node.
 */
#include "NodeIndex.h"

#include "TreeNode.h"

bool NodeIndex::isDense(qint32 id) const {
    // An id is dense if it already fits the vector or is at most four times the DVD count plus
    // 1024: with 1000 DVDs, ids up to 8096 grow the vector and larger ones go to the hash.
    return size_t(id) < m_byDenseID.size() || qsizetype(id) <= 4 * (m_dvdCount + 1024);
}

void NodeIndex::insert(TreeNode* node) {
    if (!node->isDisc()) {
        m_byText.insert(*node->name, node);
        return;
    }
    ++m_dvdCount;
    if (!isDense(node->id)) {
        m_bySparseID.insert(node->id, node);
        return;
    }
    if (size_t(node->id) >= m_byDenseID.size())
        m_byDenseID.resize(size_t(node->id) + 1, nullptr);
    m_byDenseID[size_t(node->id)] = node;
}

void NodeIndex::remove(const TreeNode* node) {
    if (!node->isDisc()) {
        m_byText.remove(*node->name);
        return;
    }
    const size_t id = size_t(node->id);
    // The slot must still hold this very node; otherwise the node is looked for among the sparse
    // ids.
    if (id < m_byDenseID.size() && m_byDenseID[id] == node) {
        m_byDenseID[id] = nullptr;
        --m_dvdCount;
    } else if (m_bySparseID.remove(node->id)) {
        --m_dvdCount;
    }
}

TreeNode* NodeIndex::find(qint32 id) const {
    if (id < 0)
        return nullptr;
    if (size_t(id) < m_byDenseID.size() && m_byDenseID[size_t(id)])
        return m_byDenseID[size_t(id)];
    return m_bySparseID.value(id, nullptr);
}

TreeNode* NodeIndex::find(const QString& key) const {
    const qint32 id = dvdIdOfKey(key);
    // A key that is not in DVD form, such as the text key of a damaged row with a negative id, is
    // looked up by text.
    return id >= 0 ? find(id) : m_byText.value(key, nullptr);
}

void NodeIndex::clear() {
    m_byDenseID.clear();
    m_bySparseID.clear();
    m_byText.clear();
    m_dvdCount = 0;
}
