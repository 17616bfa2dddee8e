#include "moveNodeToCategory.h"

#include "DiscTree.h"
#include "fillTree.h"

namespace {
const QString kOpen = QStringLiteral("Open");
const QString kClosed = QStringLiteral("Closed");

// The open DVD's node, whichever node is selected: the list that moves it
// has written the open DVD. The root and category nodes never move.
TreeNode* openDVDNode(DiscTree& tree, qint32 lngCurrentID) {
    if (lngCurrentID < 1)
        return nullptr;
    return tree.nodes().Find(kDVDNodePrefix + QString::number(lngCurrentID));
}
} // namespace

QString categoryText(const QString& strName, int intCount) {
    return intCount > 0 ? strName + QStringLiteral(" (") + QString::number(intCount) + u')' : strName;
}

void moveNodeToCategory(DiscTree& tree, const QString& strCategory, const QString& strSortWord,
                        qint32 lngCurrentID, const QString& strTarget) {
    if (strCategory.isEmpty() || strCategory != strSortWord)
        return;
    TreeNode* node = openDVDNode(tree, lngCurrentID);
    if (!node || !node->Parent || node->Parent->Key == strTarget)
        return;
    TreeNodes& nodes = tree.nodes();
    TreeNode* target = nodes.Find(strTarget);
    if (!target || target->Parent != nodes.Root())
        return;
    const QString strKey = node->Key, strTitle = node->Text;
    TreeNode* oldCategory = node->Parent;
    const int n = oldCategory->Children();
    if (oldCategory != nodes.Root()) {
        if (n == 1) {
            nodes.setImage(oldCategory, kClosed);
            // Closed in the view too, so that a DVD moved back in opens it again.
            tree.setNodeExpanded(oldCategory, false);
        }
        nodes.setText(oldCategory, categoryText(oldCategory->Key, n - 1));
    }
    nodes.Remove(strKey);
    TreeNode* moved = nodes.Add(target, strKey, strTitle, QStringLiteral("Disc"));
    nodes.setText(target, categoryText(target->Key, target->Children()));
    tree.setSelectedNode(moved);
    tree.setNodeExpanded(target, true);
    tree.scrollTo(tree.discModel().indexOf(moved));
}
