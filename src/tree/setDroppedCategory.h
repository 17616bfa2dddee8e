#pragma once

#include <QString>

class QComboBox;
struct TreeNode;

// A DVD node dropped on a category node: selects that category in the list
// of the category word, whose own selection handling then stores it on the
// current DVD and moves the node. Nothing happens unless the tree is grouped
// by that word (sortWord, "" when unsorted), or when the dragged node
// already stands under the target.
void setDroppedCategory(const QString& category, QComboBox* categoryList, const TreeNode* dragged,
                        const TreeNode* target, const QString& sortWord);

// A drop target that is not a category a DVD can be moved to: the root, a
// DVD node, a node of DVDs without a category ("No ..."), or a node whose
// text is the dragged DVD's title.
bool isRefusedDropTarget(const TreeNode* target, const TreeNode* dragged);
