/*
 * Keeps a tree's DVD rows (ids, titles, categories when grouped, and each row's node) and decides
 * when they must be read again. refresh compares a stamp of the connection and the category word
 * with those kept at the last read, and reads through pickTreeRows only when one differs. takeFrom
 * instead copies the rows out of a tree still as built. noteBuilt records the tree's change
 * serial, so that holdsNodesOf can later tell whether the kept node pointers still match the tree.
 */
#include "TreeRows.h"

#include "CollectionDatabase.h"
#include "Connection.h"
#include "TitleRows.h"
#include "TreeNodes.h"
#include "fillTree.h"

#include <sqlite3.h>

TitleRows pickTreeRows(CollectionDatabase& database, const QString& categoryWord) {
    return readTitleRows(database.dbConnection, categoryColumn(categoryWord));
}

// Another connection's write moves the data version, this connection's own the
// count of changes.
TreeRows::Stamp TreeRows::stampOf(CollectionDatabase& database) {
    Connection& connection = database.dbConnection;
    // Both parts are needed: dataVersion does not move on this connection's own writes, while the
    // total of changes does. Without a handle, changes reads -1.
    return {connection.dataVersion(),
            connection.handle() ? qint64(sqlite3_total_changes64(connection.handle())) : -1};
}

void TreeRows::refresh(CollectionDatabase& database, const QString& categoryWord) {
    const Stamp stamp = stampOf(database);
    // Same stamp and same word keep everything, node pointers included; a new word, say "Genre"
    // after "", reads again.
    if (m_read && stamp == m_stamp && categoryWord == m_categoryWord)
        return;
    // clear also drops m_holdsNodes, so nodes found before this read are never taken for this
    // read's nodes.
    clear();
    TitleRows rows = pickTreeRows(database, categoryWord);
    m_titles.reserve(rows.ids.size());
    for (int row = 0; row < rows.count(); ++row)
        m_titles.push_back(rows.title(row));
    m_ids = std::move(rows.ids);
    m_categories = std::move(rows.categories);
    // Every row starts with no node; a build fills them through setNode and then calls noteBuilt.
    m_nodes.assign(m_ids.size(), nullptr);
    m_read = true;
    m_stamp = stamp;
    m_categoryWord = categoryWord;
}

bool TreeRows::takeFrom(TreeNodes& nodes, CollectionDatabase& database,
                        const QString& categoryWord) {
    TreeNode* root = nodes.root();
    // The tree must exist and be as built at the current data version; otherwise the rows are left
    // untouched.
    if (!root || !nodes.isAsBuilt(database.dbConnection.dataVersion()))
        return false;
    clear();
    const bool grouped = !categoryWord.isEmpty();
    m_ids.reserve(size_t(nodes.count()));
    m_titles.reserve(size_t(nodes.count()));
    m_nodes.reserve(size_t(nodes.count()));
    if (grouped) {
        m_categories.reserve(size_t(nodes.count()));
        // The categories' order tells nothing: a build puts each DVD under its own.
        for (TreeNode* category : root->children)
            takeDiscNodes(category, true);
    } else {
        takeDiscNodes(root, false);
    }
    m_read = true;
    // The nodes just taken are the tree's own, so they count as held at its present serial.
    noteBuilt(nodes);
    m_stamp = stampOf(database);
    m_categoryWord = categoryWord;
    return true;
}

void TreeRows::takeDiscNodes(TreeNode* parent, bool grouped) {
    for (TreeNode* node : parent->children) {
        // Category nodes are skipped; only DVD nodes become rows.
        if (!node->isDisc())
            continue;
        append(node->id, node->text, node->category, grouped);
        m_nodes.push_back(node);
    }
}

void TreeRows::append(qint32 id, const QString& title, qint64 category, bool grouped) {
    m_ids.push_back(id);
    m_titles.push_back(title);
    // m_categories is filled only when grouped, so its size is either that of m_ids or zero, which
    // category() relies on.
    if (grouped)
        m_categories.push_back(category);
}

void TreeRows::clear() {
    m_read = false;
    m_ids = {};
    m_categories = {};
    m_titles = {};
    m_nodes = {};
    m_holdsNodes = false;
}

bool TreeRows::holdsNodesOf(const TreeNodes& nodes) const {
    return m_read && m_holdsNodes && m_nodesSerial == nodes.changeSerial();
}

void TreeRows::noteBuilt(const TreeNodes& nodes) {
    m_holdsNodes = true;
    m_nodesSerial = nodes.changeSerial();
}

qint64 TreeRows::category(int row) const {
    return m_categories.empty() ? 0 : m_categories[size_t(row)];
}
