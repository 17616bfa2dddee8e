#pragma once

#include <QHash>
#include <QString>

struct TreeNode;

// The tree's nodes by key. A DVD node's key is its id after the DVD prefix,
// so those nodes are looked up by the number: a find adds and drops them by
// the hundred thousand, and an integer hashes and compares far quicker than
// the key's text.
class NodeIndex {
public:
    void insert(const QString& key, TreeNode* node);
    void remove(const QString& key);
    TreeNode* find(const QString& key) const;
    void clear();
    void reserve(int size) { m_byID.reserve(size); }

private:
    QHash<qint32, TreeNode*> m_byID;    // DVD nodes whose key is the prefix and a plain number
    QHash<QString, TreeNode*> m_byText; // the others
};
