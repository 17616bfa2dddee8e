#pragma once

#include <QString>
#include <vector>

inline const QString kDVDNodePrefix = QStringLiteral("Node_");

// One node of the collection tree. The image is a key of the tree's image list.
// A DVD node's key is the DVD prefix and its id, which the node holds as a
// number: a million of them would otherwise each carry a text of their own.
struct TreeNode {
    QString text;
    QString image;
    TreeNode* parent = nullptr;
    std::vector<TreeNode*> children;
    int row = 0;         // place among the parent's children
    qint64 category = 0; // a DVD node's category id in the grouped view it was listed in
    qint32 id = -1;      // a DVD node's id; -1 for the others, whose key is their name
    QString name;
    bool expanded = false;
    bool kept = false; // scratch mark of TreeNodes::keepOnly

    QString key() const { return id >= 0 ? kDVDNodePrefix + QString::number(id) : name; }
    bool isDVD() const { return id >= 0; }
    int childCount() const { return int(children.size()); }
};

// The id a key names when it is the DVD prefix and QString::number(id) of an
// id from 0 up, -1 for any other key: each such key names one id and back.
qint32 dvdIdOfKey(const QString& key);
