#include "moveNodeToCategory.h"

#include "DiscTree.h"
#include "fillTree.h"

namespace {
const QString kOpen = QStringLiteral("Open");
const QString kClosed = QStringLiteral("Closed");

// The open DVD's node, whichever node is selected: the list that moves it
// has written the open DVD. The root and category nodes never move.
TreeNode* openDiscNode(DiscTree& tree, qint32 currentID) {
    if (currentID < 1)
        return nullptr;
    return tree.nodes().findDisc(currentID);
}
} // namespace

QString categoryText(const QString& name, int count) {
    return count > 0 ? name + QStringLiteral(" (") + QString::number(count) + u')' : name;
}

void moveNodeToCategory(DiscTree& tree, const QString& category, const QString& sortWord,
                        qint32 currentID, const QString& targetName) {
    if (category.isEmpty() || category != sortWord)
        return;
    TreeNode* node = openDiscNode(tree, currentID);
    if (!node || !node->parent || node->parent->key() == targetName)
        return;
    TreeNodes& nodes = tree.nodes();
    TreeNode* target = nodes.find(targetName);
    if (!target || target->parent != nodes.root())
        return;
    const QString key = node->key(), title = node->text;
    TreeNode* oldCategory = node->parent;
    const int n = oldCategory->childCount();
    if (oldCategory != nodes.root()) {
        if (n == 1) {
            nodes.setImage(oldCategory, kClosed);
            // Closed in the view too, so that a DVD moved back in opens it again.
            tree.setNodeExpanded(oldCategory, false);
        }
        nodes.setText(oldCategory, categoryText(oldCategory->key(), n - 1));
    }
    nodes.remove(key);
    TreeNode* moved = nodes.add(target, key, title, QStringLiteral("Disc"));
    nodes.setText(target, categoryText(target->key(), target->childCount()));
    tree.setSelectedNode(moved);
    tree.setNodeExpanded(target, true);
    tree.scrollTo(tree.discModel().indexOf(moved));
}
