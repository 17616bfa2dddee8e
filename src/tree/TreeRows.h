#pragma once

#include <QString>
#include <vector>

class CollectionDatabase;
class TreeNodes;
struct TitleRows;
struct TreeNode;

// The DVDs a tree lists, in the tree's order, as the database gave them. A
// filtered tree built again key after key takes them from here instead of
// reading and sorting every row once more; they are read anew when the view's
// category word changes or anything was written to the file. While the tree
// stands as it was last built from them, they also know each row's node, so
// that the next build keeps those nodes instead of making them again.
class TreeRows {
public:
    // Reads the rows unless those held are still the file's.
    void refresh(CollectionDatabase& database, const QString& categoryWord);
    // Takes the rows from a tree built unfiltered for this category word and
    // still as built, which saves reading and sorting them; false otherwise.
    bool takeFrom(TreeNodes& nodes, CollectionDatabase& database, const QString& categoryWord);
    bool isRead() const { return m_read; }
    void clear();

    int count() const { return int(m_ids.size()); }
    qint32 id(int row) const { return m_ids[size_t(row)]; }
    qint64 category(int row) const; // 0 in a flat view
    const QString& title(int row) const { return m_titles[size_t(row)]; }

    // Whether node(row) is the node of each row in the tree, untouched since
    // the last build from these rows.
    bool holdsNodesOf(const TreeNodes& nodes) const;
    TreeNode* node(int row) const { return m_nodes[size_t(row)]; }
    void setNode(int row, TreeNode* node) { m_nodes[size_t(row)] = node; }
    // After a build from these rows that set the node of each.
    void noteBuilt(const TreeNodes& nodes);

private:
    struct Stamp {
        qint64 dataVersion = -1, changes = -1;
        bool operator==(const Stamp& other) const {
            return dataVersion == other.dataVersion && changes == other.changes;
        }
    };
    static Stamp stampOf(CollectionDatabase& database);
    void append(qint32 id, const QString& title, qint64 category, bool grouped);
    void takeDiscNodes(TreeNode* parent, bool grouped);

    bool m_read = false;
    QString m_categoryWord;
    Stamp m_stamp;
    std::vector<qint32> m_ids;
    std::vector<qint64> m_categories; // empty for a flat view
    std::vector<QString> m_titles;    // shared with the nodes'
    std::vector<TreeNode*> m_nodes;
    bool m_holdsNodes = false;
    quint64 m_nodesSerial = 0;
};

// A tree's rows from the file: id, title and, when grouped, the category
// column named by the word, in the tree's order.
TitleRows pickTreeRows(CollectionDatabase& database, const QString& categoryWord);
