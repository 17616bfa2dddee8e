/*
 * Builds the DVD tree: a root, a layer of category nodes when grouped, the DVD nodes, their
 * counts, and the filter's trimming. Both buildCollectionTree overloads hand rows one at a time to
 * buildFromRows through a callback. The second overload first refreshes the TreeRows and tries
 * refilterTree, which reuses the nodes. Only when that fails does it build anew, storing each
 * row's node and calling noteBuilt. Every build ends with markAsBuilt at the data version, which
 * later quick paths check before touching the tree.
 */
#include "fillTree.h"

#include "CollectionDatabase.h"
#include "Connection.h"
#include "DiscTree.h"
#include "TitleRows.h"
#include "TreeBuildParts.h"
#include "TreeRows.h"
#include "discCode.h"
#include "refilterTree.h"

#include <QCoreApplication>

QString rootText(int count) {
    return QCoreApplication::translate("DiscTree", "DVD Collection (%1)").arg(count);
}

QString filteredRootText(const QString& nothingFound, int shown, int all) {
    // No DVD shown gives nothingFound as the whole text; 3 shown of 10 gives "DVD Collection (3 of
    // 10)".
    return shown == 0 ? nothingFound
                      : QCoreApplication::translate("DiscTree", "DVD Collection (%1 of %2)")
                            .arg(shown)
                            .arg(all);
}

namespace {
// Category nodes by lookup id, so each DVD finds its parent without a search.
QHash<qint32, TreeNode*> addCategoryNodes(TreeNodes& nodes, TreeNode* root,
                                          const CategoryList& categories) {
    QHash<qint32, TreeNode*> byID;
    // Both bounds hold, so a count larger than the names list reads no name past its end.
    for (int i = 0; i < categories.count && i < categories.names.size(); ++i) {
        const QString& name = categories.names.at(i);
        // A name already in the tree, such as one given twice in the list, reuses that node
        // instead of adding a second node with the same key.
        TreeNode* node = nodes.find(name);
        if (!node)
            node = nodes.add(root, name, name, kClosedImage);
        // ids starts its useful elements at 1; past its end value() gives 0, and rows with a
        // category below 1 go to the no-category node anyway.
        const qint32 id = categories.ids.value(i + 1);
        // With a repeated id, the first item listed keeps it.
        if (!byID.contains(id))
            byID.insert(id, node);
    }
    return byID;
}

// A filtered tree keeps the categories that list a DVD, and says so when none does.
void finishFiltered(TreeNodes& nodes, const TreeFilter& filter, int shown, int all) {
    TreeNode* root = nodes.root();
    QStringList emptyCategories;
    // The keys are gathered first and removed afterwards, since removing nodes while walking
    // root->children would change the list under the loop.
    for (const TreeNode* category : root->children)
        if (!category->isDisc() && category->children.empty())
            emptyCategories << category->key();
    for (const QString& key : std::as_const(emptyCategories))
        nodes.remove(key);
    root->text = filteredRootText(filter.nothingFound, shown, all);
}

// Builds the tree from rows handed over one at a time: forEachRow(add) calls
// add(id, title, category) for each row in the tree's order, which gives the
// row's node back (null when the filter leaves it out).
template <typename ForEachRow>
void buildFromRows(DiscTree& tree, CollectionDatabase& database, const QString& categoryWord,
                   const CategoryList& categories, const TreeFilter& filter, int rowCount,
                   ForEachRow forEachRow) {
    TreeNodes& nodes = tree.nodes();
    nodes.beginBuild();
    nodes.clear();
    // The extra two are the root and the no-category node.
    nodes.reserve(rowCount + categories.count + 2);
    TreeNode* root = nodes.add(nullptr, kRootKey, kRootText, kOpenImage);
    const bool grouped = !categoryWord.isEmpty();
    TreeNode* noCategory = nullptr;
    QHash<qint32, TreeNode*> categoryByID;
    if (grouped) {
        // For the word "Genre" this node is "No Genre"; added first, it comes before the listed
        // categories.
        const QString noneName = QStringLiteral("No ") + categoryWord;
        noCategory = nodes.add(root, noneName, noneName, kClosedImage);
        categoryByID = addCategoryNodes(nodes, root, categories);
    }
    forEachRow([&](qint32 id, const QString& title, qint64 category) {
        // An empty shows lists every row.
        if (filter.shows && !filter.shows(id))
            return static_cast<TreeNode*>(nullptr);
        TreeNode* parent = root;
        if (grouped)
            parent = qint32(category) < 1 ? noCategory
                                          : categoryByID.value(qint32(category), noCategory);
        TreeNode* node = nodes.addDisc(parent, id, title, kDiscImage);
        node->category = category;
        // Only a category that receives a DVD opens; the root opens once any DVD is shown.
        if (parent != root) {
            parent->setImage(kOpenImage);
            parent->expanded = true;
        }
        root->expanded = true;
        return node;
    });
    int total = 0;
    if (grouped) {
        for (TreeNode* category : root->children) {
            // Empty categories keep their bare name; under a filter finishFiltered removes them.
            if (category->children.empty())
                continue;
            total += category->childCount();
            category->text = withCount(category->text, category->childCount());
        }
    } else {
        // In a flat tree every node but the root is a DVD.
        total = nodes.count() - 1;
    }
    root->text = rootText(total);
    // finishFiltered runs after the counts and replaces the root text just set.
    if (filter.shows)
        finishFiltered(nodes, filter, total, rowCount);
    nodes.endBuild();
    nodes.markAsBuilt(database.dbConnection.dataVersion());
    tree.applyExpansion();
}
} // namespace

void buildCollectionTree(DiscTree& tree, CollectionDatabase& database, const QString& categoryWord,
                         const CategoryList& categories, const TreeFilter& filter) {
    const TitleRows rows = pickTreeRows(database, categoryWord);
    // Grouping follows the rows read, so a word with no category column gives flat rows and 0 as
    // each row's category.
    const bool grouped = !rows.categories.empty();
    buildFromRows(tree, database, categoryWord, categories, filter, rows.count(),
                  [&](const auto& add) {
                      for (int row = 0; row < rows.count(); ++row)
                          add(rows.ids[size_t(row)], rows.title(row),
                              grouped ? rows.categories[size_t(row)] : 0);
                  });
}

void buildCollectionTree(DiscTree& tree, CollectionDatabase& database, const QString& categoryWord,
                         const CategoryList& categories, const TreeFilter& filter, TreeRows& rows) {
    rows.refresh(database, categoryWord);
    // When the held rows still know the tree's nodes, the tree is refiltered in place and no node
    // is built again.
    if (refilterTree(tree, database, categoryWord, categories, filter, rows))
        return;
    buildFromRows(tree, database, categoryWord, categories, filter, rows.count(),
                  [&](const auto& add) {
                      for (int row = 0; row < rows.count(); ++row)
                          rows.setNode(row, add(rows.id(row), rows.title(row), rows.category(row)));
                  });
    rows.noteBuilt(tree.nodes());
}

qint32 selectedDiscId(DiscTree& tree) {
    // An empty tree has no selection to read.
    if (tree.nodes().count() == 0)
        return -1;
    TreeNode* node = tree.selectedNode();
    if (!node || !node->isDisc())
        return -1;
    return node->id;
}
