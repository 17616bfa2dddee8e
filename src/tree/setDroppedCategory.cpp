#include "setDroppedCategory.h"

#include "TreeNode.h"
#include "fillTree.h"

#include <QComboBox>

void setDroppedCategory(const QString& category, QComboBox* categoryList, const TreeNode* dragged,
                        const TreeNode* target, const QString& sortWord) {
    if (category.isEmpty() || category != sortWord)
        return;
    if (dragged->parent && dragged->parent->key() == target->key())
        return;
    const int index =
        categoryList->findText(target->key(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    // A choice made here must run the list's handler as a user's would, even
    // when the list already shows that item.
    if (categoryList->currentIndex() == index)
        emit categoryList->currentIndexChanged(index);
    else
        categoryList->setCurrentIndex(index);
}

bool isRefusedDropTarget(const TreeNode* target, const TreeNode* dragged) {
    return target->text.startsWith(QLatin1String("No ")) || target->text == dragged->text ||
           target->key() == kRootKey || target->isDisc();
}
