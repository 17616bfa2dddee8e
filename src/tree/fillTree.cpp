#include "fillTree.h"

#include "CollectionDatabase.h"
#include "Connection.h"
#include "DiscTree.h"
#include "TitleRows.h"
#include "TreeBuildParts.h"
#include "TreeRows.h"
#include "discCode.h"
#include "refilterTree.h"

QString filteredRootText(const QString& strNothingFound, int intShown, int intAll) {
    return intShown == 0 ? strNothingFound
                         : kRootText + QStringLiteral(" (%1 of %2)").arg(intShown).arg(intAll);
}

namespace {
// Category nodes by lookup id, so each DVD finds its parent without a search.
QHash<qint32, TreeNode*> addCategoryNodes(TreeNodes& nodes, TreeNode* root,
                                          const CategoryList& categories) {
    QHash<qint32, TreeNode*> byID;
    for (int i = 0; i < categories.intCount && i < categories.strNames.size(); ++i) {
        const QString& strName = categories.strNames.at(i);
        TreeNode* node = nodes.Find(strName);
        if (!node)
            node = nodes.Add(root, strName, strName, kClosedImage);
        const qint32 lngID = categories.lngIDs.value(i + 1);
        if (!byID.contains(lngID))
            byID.insert(lngID, node);
    }
    return byID;
}

// A filtered tree keeps the categories that list a DVD, and says so when none does.
void finishFiltered(TreeNodes& nodes, const TreeFilter& filter, int intShown, int intAll) {
    TreeNode* root = nodes.Root();
    QStringList emptyCategories;
    for (const TreeNode* category : root->children)
        if (!category->Key.startsWith(kDVDNodePrefix) && category->children.empty())
            emptyCategories << category->Key;
    for (const QString& strKey : std::as_const(emptyCategories))
        nodes.Remove(strKey);
    root->Text = filteredRootText(filter.strNothingFound, intShown, intAll);
}

// Builds the tree from rows handed over one at a time: forEachRow(add) calls
// add(id, title, category) for each row in the tree's order, which gives the
// row's node back (null when the filter leaves it out).
template <typename ForEachRow>
void buildFromRows(DiscTree& tree, CollectionDatabase& database, const QString& strCategoryWord,
                   const CategoryList& categories, const TreeFilter& filter, int intRowCount,
                   ForEachRow forEachRow) {
    TreeNodes& nodes = tree.nodes();
    nodes.beginBuild();
    nodes.Clear();
    nodes.reserve(intRowCount + categories.intCount + 2);
    TreeNode* root = nodes.Add(nullptr, kRootKey, kRootText, kOpenImage);
    const bool blnGrouped = !strCategoryWord.isEmpty();
    TreeNode* noCategory = nullptr;
    QHash<qint32, TreeNode*> categoryByID;
    if (blnGrouped) {
        const QString strNone = QStringLiteral("No ") + strCategoryWord;
        noCategory = nodes.Add(root, strNone, strNone, kClosedImage);
        categoryByID = addCategoryNodes(nodes, root, categories);
    }
    forEachRow([&](qint32 lngID, const QString& strTitle, qint64 lngCategory) {
        if (filter.shows && !filter.shows(lngID))
            return static_cast<TreeNode*>(nullptr);
        TreeNode* parent = root;
        if (blnGrouped)
            parent = qint32(lngCategory) < 1 ? noCategory
                                             : categoryByID.value(qint32(lngCategory), noCategory);
        TreeNode* node =
            nodes.Add(parent, kDVDNodePrefix + QString::number(lngID), strTitle, kDiscImage);
        node->lngCategory = lngCategory;
        if (parent != root) {
            parent->Image = kOpenImage;
            parent->blnExpanded = true;
        }
        root->blnExpanded = true;
        return node;
    });
    int intTotal = 0;
    if (blnGrouped) {
        for (TreeNode* category : root->children) {
            if (category->children.empty())
                continue;
            intTotal += category->Children();
            category->Text = withCount(category->Text, category->Children());
        }
    } else {
        intTotal = nodes.Count() - 1;
    }
    root->Text = withCount(root->Text, intTotal);
    if (filter.shows)
        finishFiltered(nodes, filter, intTotal, intRowCount);
    nodes.endBuild();
    nodes.markAsBuilt(database.dbConnection.dataVersion());
    tree.applyExpansion();
}
} // namespace

void buildCollectionTree(DiscTree& tree, CollectionDatabase& database,
                         const QString& strCategoryWord, const CategoryList& categories,
                         const TreeFilter& filter) {
    const TitleRows rows = pickTreeRows(database, strCategoryWord);
    const bool grouped = !rows.categories.empty();
    buildFromRows(tree, database, strCategoryWord, categories, filter, rows.count(),
                  [&](const auto& add) {
                      for (int row = 0; row < rows.count(); ++row)
                          add(rows.ids[size_t(row)], rows.titles.at(row),
                              grouped ? rows.categories[size_t(row)] : 0);
                  });
}

void buildCollectionTree(DiscTree& tree, CollectionDatabase& database,
                         const QString& strCategoryWord, const CategoryList& categories,
                         const TreeFilter& filter, TreeRows& rows) {
    rows.refresh(database, strCategoryWord);
    if (refilterTree(tree, database, strCategoryWord, categories, filter, rows))
        return;
    buildFromRows(tree, database, strCategoryWord, categories, filter, rows.count(),
                  [&](const auto& add) {
                      for (int row = 0; row < rows.count(); ++row)
                          rows.setNode(row, add(rows.id(row), rows.title(row), rows.category(row)));
                  });
    rows.noteBuilt(tree.nodes());
}

qint32 getSelectedDVDID(DiscTree& tree) {
    if (tree.nodes().Count() == 0)
        return -1;
    TreeNode* node = tree.selectedNode();
    if (!node || !node->Key.startsWith(kDVDNodePrefix))
        return -1;
    return node->Key.mid(kDVDNodePrefix.size()).toInt();
}
