#include "refilterTree.h"

#include "CollectionDatabase.h"
#include "Connection.h"
#include "DiscTree.h"
#include "TreeBuildParts.h"
#include "TreeRows.h"
#include "fillTree.h"

#include <algorithm>

namespace {
// The category nodes of a grouped view, in the order a build adds them.
struct CategoryLayer {
    TreeNode* noCategory = nullptr;
    QHash<qint32, TreeNode*> byID;
    std::vector<TreeNode*> order;

    TreeNode* parentFor(qint64 lngCategory) const {
        return qint32(lngCategory) < 1 ? noCategory : byID.value(qint32(lngCategory), noCategory);
    }
};

// The category's node as a build makes it: its own or a new one, empty.
TreeNode* categoryNode(TreeNodes& nodes, TreeNode* root, const QString& strName,
                       CategoryLayer& layer) {
    TreeNode* node = nodes.Find(strName);
    if (node && std::find(layer.order.begin(), layer.order.end(), node) != layer.order.end())
        return node;
    if (!node)
        node = nodes.Add(root, strName, strName, kClosedImage);
    node->Parent = root;
    node->children.clear();
    node->Text = strName;
    node->Image = kClosedImage;
    node->blnExpanded = false;
    layer.order.push_back(node);
    return node;
}

CategoryLayer categoryLayer(TreeNodes& nodes, TreeNode* root, const QString& strCategoryWord,
                            const CategoryList& categories) {
    CategoryLayer layer;
    if (strCategoryWord.isEmpty())
        return layer;
    layer.noCategory = categoryNode(nodes, root, QStringLiteral("No ") + strCategoryWord, layer);
    for (int i = 0; i < categories.intCount && i < categories.strNames.size(); ++i) {
        TreeNode* node = categoryNode(nodes, root, categories.strNames.at(i), layer);
        const qint32 lngID = categories.lngIDs.value(i + 1);
        if (!layer.byID.contains(lngID))
            layer.byID.insert(lngID, node);
    }
    return layer;
}

// A category named like the root or a DVD node would take that node's place.
bool namesClash(const TreeNodes& nodes, const QString& strCategoryWord,
                const CategoryList& categories) {
    if (strCategoryWord.isEmpty())
        return false;
    QStringList names = categories.strNames.mid(0, categories.intCount);
    names << QStringLiteral("No ") + strCategoryWord;
    for (const QString& strName : std::as_const(names)) {
        const TreeNode* node = nodes.Find(strName);
        if (node && (node == nodes.Root() || node->Key.startsWith(kDVDNodePrefix)))
            return true;
    }
    return false;
}

void attach(TreeNode* parent, TreeNode* node) {
    node->Parent = parent;
    node->intRow = parent->Children();
    parent->children.push_back(node);
}

// Hangs the node of each row shown under its parent, in the rows' order,
// making those it lacks; forgets the nodes of the rows no longer shown.
std::vector<TreeNode*> attachShown(TreeNodes& nodes, TreeNode* root, const CategoryLayer& layer,
                                   const TreeFilter& filter, TreeRows& rows) {
    const bool blnGrouped = layer.noCategory != nullptr;
    std::vector<TreeNode*> shown;
    for (int row = 0; row < rows.count(); ++row) {
        if (filter.shows && !filter.shows(rows.id(row))) {
            rows.setNode(row, nullptr);
            continue;
        }
        const qint64 lngCategory = rows.category(row);
        TreeNode* parent = blnGrouped ? layer.parentFor(lngCategory) : root;
        TreeNode* node = rows.node(row);
        if (node)
            attach(parent, node);
        else
            node = nodes.Add(parent, kDVDNodePrefix + QString::number(rows.id(row)),
                             rows.title(row), kDiscImage);
        node->lngCategory = lngCategory;
        rows.setNode(row, node);
        shown.push_back(node);
        if (parent != root) {
            parent->Image = kOpenImage;
            parent->blnExpanded = true;
        }
        root->blnExpanded = true;
    }
    return shown;
}

// Puts the categories under the root (under a filter only those listing a
// DVD), with their counts; gives the count of DVDs shown.
int attachCategories(TreeNode* root, const CategoryLayer& layer, const TreeFilter& filter) {
    int intTotal = 0;
    for (TreeNode* category : layer.order) {
        if (category->children.empty()) {
            if (!filter.shows)
                attach(root, category);
            continue;
        }
        attach(root, category);
        intTotal += category->Children();
        category->Text = withCount(category->Text, category->Children());
    }
    return intTotal;
}
} // namespace

bool refilterTree(DiscTree& tree, CollectionDatabase& database, const QString& strCategoryWord,
                  const CategoryList& categories, const TreeFilter& filter, TreeRows& rows) {
    TreeNodes& nodes = tree.nodes();
    TreeNode* root = nodes.Root();
    if (!root || !rows.holdsNodesOf(nodes) || namesClash(nodes, strCategoryWord, categories))
        return false;
    nodes.beginBuild();
    root->Text = kRootText;
    root->blnExpanded = false;
    const CategoryLayer layer = categoryLayer(nodes, root, strCategoryWord, categories);
    root->children.clear();
    const std::vector<TreeNode*> shown = attachShown(nodes, root, layer, filter, rows);
    const bool blnGrouped = layer.noCategory != nullptr;
    const int intTotal = blnGrouped ? attachCategories(root, layer, filter) : int(shown.size());
    root->Text = filter.shows ? filteredRootText(filter.strNothingFound, intTotal, rows.count())
                              : withCount(kRootText, intTotal);
    std::vector<TreeNode*> order;
    order.reserve(1 + root->children.size() + shown.size());
    order.push_back(root);
    if (blnGrouped)
        order.insert(order.end(), root->children.begin(), root->children.end());
    order.insert(order.end(), shown.begin(), shown.end());
    nodes.keepOnly(order);
    nodes.endBuild();
    nodes.markAsBuilt(database.dbConnection.dataVersion());
    rows.noteBuilt(nodes);
    tree.applyExpansion();
    return true;
}
