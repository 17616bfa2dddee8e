#pragma once

#include <QString>
#include <vector>

// One node of the collection tree. The image is a key of the tree's image list.
struct TreeNode {
    QString key;
    QString text;
    QString image;
    TreeNode* parent = nullptr;
    std::vector<TreeNode*> children;
    int row = 0;         // place among the parent's children
    qint64 category = 0; // a DVD node's category id in the grouped view it was listed in
    bool expanded = false;
    bool kept = false; // scratch mark of TreeNodes::keepOnly

    int childCount() const { return int(children.size()); }
};
