#pragma once

#include "NodeIndex.h"
#include "TreeNode.h"

#include <QString>
#include <memory>
#include <vector>

class DiscTreeModel;

// The tree's nodes by key and by position in creation order (from 1). A node
// removed and added again comes last. Changes are reported to the model.
class TreeNodes {
public:
    explicit TreeNodes(DiscTreeModel& model) : m_model(model) {}

    // Adds a child of relative (the last one), or the root when relative is null.
    TreeNode* add(TreeNode* relative, const QString& key, const QString& text,
                  const QString& image);
    // Adds the node of a DVD as the last child of parent.
    TreeNode* addDisc(TreeNode* parent, qint32 id, const QString& title, const QString& image);
    // Adds a child of relative as its child row (from 0) at position (from 1).
    TreeNode* insert(TreeNode* relative, int row, int position, const QString& key,
                     const QString& text, const QString& image);
    void clear();
    void remove(const QString& key);
    void remove(TreeNode* node);
    int count() const { return int(m_nodes.size()); }
    TreeNode* item(int position) const; // from 1
    TreeNode* find(const QString& key) const { return m_byKey.find(key); }
    TreeNode* findDisc(qint32 id) const { return m_byKey.find(id); }
    TreeNode* root() const { return m_nodes.empty() ? nullptr : m_nodes.front().get(); }

    void setText(TreeNode* node, const QString& text);
    void setImage(TreeNode* node, const QString& image);

    // While building, the model is told once at the end instead of per node.
    void beginBuild();
    void endBuild();
    void reserve(int size);
    // While building: the nodes become exactly these, in this order of
    // creation; the others are freed. Every node in order must be one of them.
    void keepOnly(const std::vector<TreeNode*>& order);
    // Moves on with every node added, removed or renamed.
    quint64 changeSerial() const { return m_changeSerial; }

    // Whether the nodes stand in the order a build from the file would give,
    // with the file as it was at stamp. Adding, removing or renaming a node
    // outside a build forgets it until it is marked again.
    void markAsBuilt(qint64 stamp);
    bool isAsBuilt(qint64 stamp) const { return m_asBuilt && m_buildStamp == stamp; }

private:
    TreeNode* append(std::unique_ptr<TreeNode> node);

    DiscTreeModel& m_model;
    std::vector<std::unique_ptr<TreeNode>> m_nodes;
    NodeIndex m_byKey;
    bool m_building = false;
    bool m_asBuilt = false;
    qint64 m_buildStamp = 0;
    quint64 m_changeSerial = 0;
};
