#pragma once

#include <QHash>
#include <QString>
#include <vector>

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
    void reserve(int size) { m_byDenseID.reserve(size_t(size) + 1); }

private:
    bool isDense(qint32 id) const;

    // DVD nodes: ids are mostly 1 to the number of DVDs, and a vector indexed
    // by them is filled far quicker than a hash, which takes the rare id far
    // beyond the others.
    std::vector<TreeNode*> m_byDenseID;
    QHash<qint32, TreeNode*> m_bySparseID;
    qsizetype m_dvdCount = 0;
    QHash<QString, TreeNode*> m_byText; // the others
};
