#include "setDroppedCategory.h"

#include "TreeNode.h"
#include "fillTree.h"

#include <QComboBox>

void setDroppedCategory(const QString& strCategory, QComboBox* cboCategory,
                        const TreeNode* objDragged, const TreeNode* objTarget,
                        const QString& strSortWord) {
    if (strCategory.isEmpty() || strCategory != strSortWord)
        return;
    if (objDragged->Parent && objDragged->Parent->Key == objTarget->Key)
        return;
    const int intIndex =
        cboCategory->findText(objTarget->Key, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (intIndex < 0)
        return;
    // A choice made here must run the list's handler as a user's would, even
    // when the list already shows that item.
    if (cboCategory->currentIndex() == intIndex)
        emit cboCategory->currentIndexChanged(intIndex);
    else
        cboCategory->setCurrentIndex(intIndex);
}

bool isRefusedDropTarget(const TreeNode* objTarget, const TreeNode* objDragged) {
    return objTarget->Text.startsWith(QLatin1String("No ")) ||
           objTarget->Text == objDragged->Text || objTarget->Key == kRootKey ||
           objTarget->Key.startsWith(kDVDNodePrefix);
}
