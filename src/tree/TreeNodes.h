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
    TreeNode* Add(TreeNode* relative, const QString& strKey, const QString& strText,
                  const QString& strImage);
    // Adds a child of relative as its child intRow (from 0) at position intPosition (from 1).
    TreeNode* Insert(TreeNode* relative, int intRow, int intPosition, const QString& strKey,
                     const QString& strText, const QString& strImage);
    void Clear();
    void Remove(const QString& strKey);
    int Count() const { return int(m_nodes.size()); }
    TreeNode* Item(int intPosition) const; // from 1
    TreeNode* Find(const QString& strKey) const { return m_byKey.find(strKey); }
    TreeNode* Root() const { return m_nodes.empty() ? nullptr : m_nodes.front().get(); }

    void setText(TreeNode* node, const QString& strText);
    void setImage(TreeNode* node, const QString& strImage);

    // While building, the model is told once at the end instead of per node.
    void beginBuild();
    void endBuild();
    void reserve(int intCount);
    // While building: the nodes become exactly these, in this order of
    // creation; the others are freed. Every node in order must be one of them.
    void keepOnly(const std::vector<TreeNode*>& order);
    // Moves on with every node added, removed or renamed.
    quint64 changeSerial() const { return m_changeSerial; }

    // Whether the nodes stand in the order a build from the file would give,
    // with the file as it was at lngStamp. Adding, removing or renaming a node
    // outside a build forgets it until it is marked again.
    void markAsBuilt(qint64 lngStamp);
    bool isAsBuilt(qint64 lngStamp) const { return m_blnAsBuilt && m_lngBuildStamp == lngStamp; }

private:
    DiscTreeModel& m_model;
    std::vector<std::unique_ptr<TreeNode>> m_nodes;
    NodeIndex m_byKey;
    bool m_blnBuilding = false;
    bool m_blnAsBuilt = false;
    qint64 m_lngBuildStamp = 0;
    quint64 m_changeSerial = 0;
};
