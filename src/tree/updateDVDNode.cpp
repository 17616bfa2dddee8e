#include "updateDVDNode.h"

#include "CollectionDatabase.h"
#include "DiscTree.h"
#include "RowReader.h"
#include "TitleRows.h"
#include "TitleCollation.h"
#include "moveNodeToCategory.h"

#include <optional>

namespace {
const QString kOpen = QStringLiteral("Open");
const QString kClosed = QStringLiteral("Closed");

// What decides where a build lists a DVD: the rows come ordered by title
// (then by the user's language) or by category id, each time through an
// index of the title, whose ties go by id.
struct Listing {
    qint64 category = 0;
    QString title;
    qint64 id = 0;
};

Listing listingOf(const TreeNode* node) {
    return {node->category, node->text, node->id};
}

bool listedBefore(const Listing& a, const Listing& b, bool grouped) {
    if (grouped && a.category != b.category)
        return a.category < b.category;
    const int titleOrder =
        grouped ? a.title.toUtf8().compare(b.title.toUtf8()) : compareTitles(a.title, b.title);
    return titleOrder != 0 ? titleOrder < 0 : a.id < b.id;
}

bool readListing(CollectionDatabase& database, const QString& categoryWord, qint32 id,
                 Listing& listing) {
    const DiscColumn* category = ::categoryColumn(categoryWord);
    const QString categoryColumn = category ? category->name : QStringLiteral("0");
    RowReader row(
        database.dbConnection,
        QStringLiteral("SELECT strTitle,%1 FROM Discs WHERE lngID=?").arg(categoryColumn));
    row.bind(1, id);
    if (!row.next())
        return false;
    listing = {row.integerValue(1), row.textValue(0), id};
    return true;
}

// The node a build puts a DVD of this category under.
TreeNode* parentFor(TreeNodes& nodes, const QString& categoryWord, const CategoryList& categories,
                    qint64 category) {
    if (categoryWord.isEmpty())
        return nodes.root();
    const qint32 id = qint32(category);
    if (id >= 1) {
        for (int i = 0; i < categories.count && i < categories.names.size(); ++i)
            if (categories.ids.value(i + 1) == id)
                return nodes.find(categories.names.at(i));
    }
    return nodes.find(QStringLiteral("No ") + categoryWord);
}

// Counts, pictures and open nodes as a build leaves them.
void showAsBuilt(DiscTree& tree, bool grouped) {
    TreeNodes& nodes = tree.nodes();
    TreeNode* root = nodes.root();
    int total = grouped ? 0 : root->childCount();
    if (grouped) {
        for (TreeNode* category : root->children) {
            const int n = category->childCount();
            total += n;
            nodes.setText(category, categoryText(category->key(), n));
            nodes.setImage(category, n > 0 ? kOpen : kClosed);
            tree.setNodeExpanded(category, n > 0);
        }
    }
    nodes.setText(root, rootText(total));
    tree.setNodeExpanded(root, total > 0);
}

// The file's data version when the tree still stands as its last build left
// it, nothing otherwise.
std::optional<qint64> buildStamp(DiscTree& tree, CollectionDatabase& database) {
    const qint64 stamp = database.dbConnection.dataVersion();
    if (!tree.nodes().root() || !tree.nodes().isAsBuilt(stamp))
        return std::nullopt;
    return stamp;
}

// The first of the positions from low up to high at which after holds;
// it holds from some position on.
template <typename Predicate> int firstWhere(int low, int high, Predicate after) {
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (after(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}
} // namespace

bool addDiscNode(DiscTree& tree, CollectionDatabase& database, const QString& categoryWord,
                const CategoryList& categories, qint32 id) {
    const std::optional<qint64> stamp = buildStamp(tree, database);
    TreeNodes& nodes = tree.nodes();
    const QString key = kDiscNodePrefix + QString::number(id);
    Listing listing;
    if (!stamp || nodes.find(key) || !readListing(database, categoryWord, id, listing))
        return false;
    TreeNode* parent = parentFor(nodes, categoryWord, categories, listing.category);
    if (!parent)
        return false;
    const bool grouped = !categoryWord.isEmpty();
    const auto before = [&](const TreeNode* node) {
        return listedBefore(listing, listingOf(node), grouped);
    };
    const auto& siblings = parent->children;
    const int row =
        firstWhere(0, int(siblings.size()), [&](int i) { return before(siblings[size_t(i)]); });
    // DVD nodes follow the root and the category nodes, in the order of the rows.
    const int first = grouped ? nodes.root()->childCount() + 2 : 2;
    const int position =
        firstWhere(first, nodes.count() + 1, [&](int i) { return before(nodes.item(i)); });
    nodes.insert(parent, row, position, key, listing.title, QStringLiteral("Disc"))->category =
        listing.category;
    showAsBuilt(tree, grouped);
    nodes.markAsBuilt(*stamp);
    return true;
}

bool removeDiscNode(DiscTree& tree, CollectionDatabase& database, const QString& categoryWord,
                   qint32 id) {
    const std::optional<qint64> stamp = buildStamp(tree, database);
    TreeNodes& nodes = tree.nodes();
    const QString key = kDiscNodePrefix + QString::number(id);
    if (!stamp || !nodes.find(key))
        return false;
    nodes.remove(key);
    // The view moves the selection to a neighbour; a build selects nothing.
    tree.setSelectedNode(nullptr);
    showAsBuilt(tree, !categoryWord.isEmpty());
    nodes.markAsBuilt(*stamp);
    return true;
}
