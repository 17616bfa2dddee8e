/*
 * Brings a tree that still stands as last built from its TreeRows to what a new build with another
 * filter would show, reusing its nodes. refilterTree first checks that the rows hold the tree's
 * nodes and that no category name would land on the root or a DVD node. It then prepares the
 * category layer, empties the root, and hangs each shown row's node in row order, making only the
 * missing ones. After that it attaches the categories with their counts and hands keepOnly the
 * nodes to keep, in build order. It finishes by marking the tree as built and noting the serial in
 * the rows.
 */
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
    // Null for a flat view; the code tells grouped from flat by this alone.
    TreeNode* noCategory = nullptr;
    // Lookup id to category node; the first list item with an id keeps it.
    QHash<qint32, TreeNode*> byID;
    // The no-category node first, then the list's categories, each node once.
    std::vector<TreeNode*> order;

    TreeNode* parentFor(qint64 category) const {
        // The same rule as a build: below 1 or unknown means no category.
        return qint32(category) < 1 ? noCategory : byID.value(qint32(category), noCategory);
    }
};

// The category's node as a build makes it: its own or a new one, empty.
TreeNode* categoryNode(TreeNodes& nodes, TreeNode* root, const QString& name,
                       CategoryLayer& layer) {
    TreeNode* node = nodes.find(name);
    // A name met twice returns the node already prepared, so order holds it once and it is
    // attached only once.
    if (node && std::find(layer.order.begin(), layer.order.end(), node) != layer.order.end())
        return node;
    if (!node)
        node = nodes.add(root, name, name, kClosedImage);
    // Reset as a fresh build leaves a category: under the root, empty, closed, and with its bare
    // name; attachShown refills its children.
    node->parent = root;
    node->children.clear();
    node->text = name;
    node->setImage(kClosedImage);
    node->expanded = false;
    layer.order.push_back(node);
    return node;
}

CategoryLayer categoryLayer(TreeNodes& nodes, TreeNode* root, const QString& categoryWord,
                            const CategoryList& categories) {
    CategoryLayer layer;
    if (categoryWord.isEmpty())
        return layer;
    layer.noCategory = categoryNode(nodes, root, QStringLiteral("No ") + categoryWord, layer);
    for (int i = 0; i < categories.count && i < categories.names.size(); ++i) {
        TreeNode* node = categoryNode(nodes, root, categories.names.at(i), layer);
        const qint32 id = categories.ids.value(i + 1);
        if (!layer.byID.contains(id))
            layer.byID.insert(id, node);
    }
    return layer;
}

// A category named like the root or a DVD node would take that node's place.
bool namesClash(const TreeNodes& nodes, const QString& categoryWord,
                const CategoryList& categories) {
    if (categoryWord.isEmpty())
        return false;
    // Only the first count names are checked, as many as categoryLayer uses.
    QStringList names = categories.names.mid(0, categories.count);
    names << QStringLiteral("No ") + categoryWord;
    for (const QString& name : std::as_const(names)) {
        const TreeNode* node = nodes.find(name);
        // Such a name would make categoryNode reuse and reset the root or a DVD node, so a full
        // build is needed instead.
        if (node && (node == nodes.root() || node->isDisc()))
            return true;
    }
    return false;
}

void attach(TreeNode* parent, TreeNode* node) {
    node->parent = parent;
    // row is the node's index among its parent's children.
    node->row = parent->childCount();
    parent->children.push_back(node);
}

// Hangs the node of each row shown under its parent, in the rows' order,
// making those it lacks; forgets the nodes of the rows no longer shown.
std::vector<TreeNode*> attachShown(TreeNodes& nodes, TreeNode* root, const CategoryLayer& layer,
                                   const TreeFilter& filter, TreeRows& rows) {
    const bool grouped = layer.noCategory != nullptr;
    std::vector<TreeNode*> shown;
    for (int row = 0; row < rows.count(); ++row) {
        // A row the filter leaves out forgets its node, which keepOnly then drops from the tree.
        if (filter.shows && !filter.shows(rows.id(row))) {
            rows.setNode(row, nullptr);
            continue;
        }
        const qint64 category = rows.category(row);
        TreeNode* parent = grouped ? layer.parentFor(category) : root;
        TreeNode* node = rows.node(row);
        // A kept node is only hung again; its old place was emptied when the root or its category
        // was cleared.
        if (node)
            attach(parent, node);
        else
            node = nodes.addDisc(parent, rows.id(row), rows.title(row), kDiscImage);
        node->category = category;
        rows.setNode(row, node);
        shown.push_back(node);
        if (parent != root) {
            parent->setImage(kOpenImage);
            parent->expanded = true;
        }
        root->expanded = true;
    }
    return shown;
}

// Puts the categories under the root (under a filter only those listing a
// DVD), with their counts; gives the count of DVDs shown.
int attachCategories(TreeNode* root, const CategoryLayer& layer, const TreeFilter& filter) {
    int total = 0;
    for (TreeNode* category : layer.order) {
        // Empty categories stay only without a filter, as finishFiltered would leave them.
        if (category->children.empty()) {
            if (!filter.shows)
                attach(root, category);
            continue;
        }
        attach(root, category);
        total += category->childCount();
        category->text = withCount(category->text, category->childCount());
    }
    return total;
}
} // namespace

bool refilterTree(DiscTree& tree, CollectionDatabase& database, const QString& categoryWord,
                  const CategoryList& categories, const TreeFilter& filter, TreeRows& rows) {
    TreeNodes& nodes = tree.nodes();
    TreeNode* root = nodes.root();
    // Every check comes before any change, so on false the tree is left as it was.
    if (!root || !rows.holdsNodesOf(nodes) || namesClash(nodes, categoryWord, categories))
        return false;
    nodes.beginBuild();
    root->text = kRootText;
    root->expanded = false;
    const CategoryLayer layer = categoryLayer(nodes, root, categoryWord, categories);
    // Cleared after the layer is made, because categoryLayer adds new category nodes under the
    // root; attachCategories puts back the ones to keep.
    root->children.clear();
    const std::vector<TreeNode*> shown = attachShown(nodes, root, layer, filter, rows);
    const bool grouped = layer.noCategory != nullptr;
    // Flat: the count is simply the number of DVDs shown.
    const int total = grouped ? attachCategories(root, layer, filter) : int(shown.size());
    root->text =
        filter.shows ? filteredRootText(filter.nothingFound, total, rows.count()) : rootText(total);
    std::vector<TreeNode*> order;
    order.reserve(1 + root->children.size() + shown.size());
    order.push_back(root);
    if (grouped)
        order.insert(order.end(), root->children.begin(), root->children.end());
    order.insert(order.end(), shown.begin(), shown.end());
    // Root, then attached categories, then DVDs, the order a build adds nodes in; categories left
    // unattached under a filter are not listed and so go.
    nodes.keepOnly(order);
    nodes.endBuild();
    nodes.markAsBuilt(database.dbConnection.dataVersion());
    // The serial is noted after every change, so holdsNodesOf stays true for the next refilter.
    rows.noteBuilt(nodes);
    tree.applyExpansion();
    return true;
}
