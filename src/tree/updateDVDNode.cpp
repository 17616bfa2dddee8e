#include "updateDVDNode.h"

#include "CollectionDatabase.h"
#include "DiscTree.h"
#include "RowReader.h"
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
    qint64 lngCategory = 0;
    QString strTitle;
    qint64 lngID = 0;
};

Listing listingOf(const TreeNode* node) {
    return {node->lngCategory, node->Text, node->Key.mid(kDVDNodePrefix.size()).toLongLong()};
}

bool listedBefore(const Listing& a, const Listing& b, bool blnGrouped) {
    if (blnGrouped && a.lngCategory != b.lngCategory)
        return a.lngCategory < b.lngCategory;
    const int intTitles = blnGrouped ? a.strTitle.toUtf8().compare(b.strTitle.toUtf8())
                                     : compareTitles(a.strTitle, b.strTitle);
    return intTitles != 0 ? intTitles < 0 : a.lngID < b.lngID;
}

bool readListing(CollectionDatabase& database, const QString& strCategoryWord, qint32 lngID,
                 Listing& listing) {
    const QString strCategory =
        strCategoryWord.isEmpty() ? QStringLiteral("0") : QStringLiteral("lng") + strCategoryWord;
    RowReader row(database.dbConnection,
                  QStringLiteral("SELECT strTitle,%1 FROM Discs WHERE lngID=?").arg(strCategory));
    row.bind(1, lngID);
    if (!row.next())
        return false;
    listing = {row.integerValue(1), row.textValue(0), lngID};
    return true;
}

// The node a build puts a DVD of this category under.
TreeNode* parentFor(TreeNodes& nodes, const QString& strCategoryWord,
                    const CategoryList& categories, qint64 lngCategory) {
    if (strCategoryWord.isEmpty())
        return nodes.Root();
    const qint32 lngID = qint32(lngCategory);
    if (lngID >= 1) {
        for (int i = 0; i < categories.intCount && i < categories.strNames.size(); ++i)
            if (categories.lngIDs.value(i + 1) == lngID)
                return nodes.Find(categories.strNames.at(i));
    }
    return nodes.Find(QStringLiteral("No ") + strCategoryWord);
}

// Counts, pictures and open nodes as a build leaves them.
void showAsBuilt(DiscTree& tree, bool blnGrouped) {
    TreeNodes& nodes = tree.nodes();
    TreeNode* root = nodes.Root();
    int intTotal = blnGrouped ? 0 : root->Children();
    if (blnGrouped) {
        for (TreeNode* category : root->children) {
            const int n = category->Children();
            intTotal += n;
            nodes.setText(category, categoryText(category->Key, n));
            nodes.setImage(category, n > 0 ? kOpen : kClosed);
            tree.setNodeExpanded(category, n > 0);
        }
    }
    nodes.setText(root, kRootText + QStringLiteral(" (") + QString::number(intTotal) + u')');
    tree.setNodeExpanded(root, intTotal > 0);
}

// The file's data version when the tree still stands as its last build left
// it, nothing otherwise.
std::optional<qint64> buildStamp(DiscTree& tree, CollectionDatabase& database) {
    const qint64 lngStamp = database.dbConnection.dataVersion();
    if (!tree.nodes().Root() || !tree.nodes().isAsBuilt(lngStamp))
        return std::nullopt;
    return lngStamp;
}

// The first of the positions from intLow up to intHigh at which blnAfter holds;
// it holds from some position on.
template <typename Predicate> int firstWhere(int intLow, int intHigh, Predicate blnAfter) {
    while (intLow < intHigh) {
        const int intMiddle = intLow + (intHigh - intLow) / 2;
        if (blnAfter(intMiddle))
            intHigh = intMiddle;
        else
            intLow = intMiddle + 1;
    }
    return intLow;
}
} // namespace

bool addDVDNode(DiscTree& tree, CollectionDatabase& database, const QString& strCategoryWord,
                const CategoryList& categories, qint32 lngID) {
    const std::optional<qint64> lngStamp = buildStamp(tree, database);
    TreeNodes& nodes = tree.nodes();
    const QString strKey = kDVDNodePrefix + QString::number(lngID);
    Listing listing;
    if (!lngStamp || nodes.Find(strKey) || !readListing(database, strCategoryWord, lngID, listing))
        return false;
    TreeNode* parent = parentFor(nodes, strCategoryWord, categories, listing.lngCategory);
    if (!parent)
        return false;
    const bool blnGrouped = !strCategoryWord.isEmpty();
    const auto before = [&](const TreeNode* node) {
        return listedBefore(listing, listingOf(node), blnGrouped);
    };
    const auto& siblings = parent->children;
    const int intRow =
        firstWhere(0, int(siblings.size()), [&](int i) { return before(siblings[size_t(i)]); });
    // DVD nodes follow the root and the category nodes, in the order of the rows.
    const int intFirst = blnGrouped ? nodes.Root()->Children() + 2 : 2;
    const int intPosition =
        firstWhere(intFirst, nodes.Count() + 1, [&](int i) { return before(nodes.Item(i)); });
    nodes.Insert(parent, intRow, intPosition, strKey, listing.strTitle, QStringLiteral("Disc"))
        ->lngCategory = listing.lngCategory;
    showAsBuilt(tree, blnGrouped);
    nodes.markAsBuilt(*lngStamp);
    return true;
}

bool removeDVDNode(DiscTree& tree, CollectionDatabase& database, const QString& strCategoryWord,
                   qint32 lngID) {
    const std::optional<qint64> lngStamp = buildStamp(tree, database);
    TreeNodes& nodes = tree.nodes();
    const QString strKey = kDVDNodePrefix + QString::number(lngID);
    if (!lngStamp || !nodes.Find(strKey))
        return false;
    nodes.Remove(strKey);
    // The view moves the selection to a neighbour; a build selects nothing.
    tree.setSelectedNode(nullptr);
    showAsBuilt(tree, !strCategoryWord.isEmpty());
    nodes.markAsBuilt(*lngStamp);
    return true;
}
