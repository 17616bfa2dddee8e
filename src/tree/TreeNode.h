#pragma once

#include <QString>
#include <memory>
#include <vector>

inline const QString kDiscNodePrefix = QStringLiteral("Node_");

// The tree's few image keys, each kept once, by number.
quint16 imageNumber(const QString& image);
const QString& imageOfNumber(quint16 number);

// One node of the collection tree. The image is a key of the tree's image list.
// A DVD node's key is the DVD prefix and its id, which the node holds as a
// number, and its image a number too: a million nodes would otherwise each
// carry texts of their own.
struct TreeNode {
    QString text;
    std::vector<TreeNode*> children;
    TreeNode* parent = nullptr;
    qint64 category = 0; // a DVD node's category id in the grouped view it was listed in
    int row = 0;         // place among the parent's children
    qint32 id = -1;      // a DVD node's id; -1 for the others
    quint16 imageKey = 0;
    bool expanded = false;
    bool kept = false; // scratch mark of TreeNodes::keepOnly
    std::unique_ptr<const QString> name; // the key of a node that is no DVD's

    QString key() const { return id >= 0 ? kDiscNodePrefix + QString::number(id) : *name; }
    bool isDisc() const { return id >= 0; }
    int childCount() const { return int(children.size()); }
    const QString& image() const { return imageOfNumber(imageKey); }
    void setImage(const QString& image) { imageKey = imageNumber(image); }
};

// The id a key names when it is the DVD prefix and QString::number(id) of an
// id from 0 up, -1 for any other key: each such key names one id and back.
qint32 dvdIdOfKey(const QString& key);
