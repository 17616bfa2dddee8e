#pragma once

#include <QHash>
#include <QString>

struct TreeNode;

// The tree's nodes by key. DVD nodes are looked up by their id: a find adds
// and drops them by the hundred thousand, and an integer hashes and compares
// far quicker than the key's text.
class NodeIndex {
public:
    void insert(TreeNode* node);
    void remove(const TreeNode* node);
    TreeNode* find(const QString& key) const;
    TreeNode* find(qint32 id) const; // a DVD node
    void clear();
    void reserve(int size) { m_byID.reserve(size); }

private:
    QHash<qint32, TreeNode*> m_byID;    // DVD nodes whose key is the prefix and a plain number
    QHash<QString, TreeNode*> m_byText; // the others
};
