#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class CollectionDatabase;
class Recordset;
class TreeNodes;
struct TreeNode;

// The DVDs a tree lists, in the tree's order, as the database gave them. A
// filtered tree built again key after key takes them from here instead of
// reading and sorting every row once more; they are read anew when the view's
// category word changes or anything was written to the file.
class TreeRows {
public:
    // Reads the rows unless those held are still the file's.
    void refresh(CollectionDatabase& database, const QString& strCategoryWord);
    // Takes the rows from a tree built unfiltered for this category word and
    // still as built, which saves reading and sorting them; false otherwise.
    bool takeFrom(const TreeNodes& nodes, CollectionDatabase& database,
                  const QString& strCategoryWord);
    bool isRead() const { return m_blnRead; }
    void clear();

    int count() const { return int(m_ids.size()); }
    qint32 id(int row) const { return m_ids[size_t(row)]; }
    qint64 category(int row) const; // 0 in a flat view
    QString title(int row) const;

private:
    struct Stamp {
        qint64 dataVersion = -1, changes = -1;
        bool operator==(const Stamp& other) const {
            return dataVersion == other.dataVersion && changes == other.changes;
        }
    };
    static Stamp stampOf(CollectionDatabase& database);
    void append(qint32 id, const QString& strTitle, qint64 lngCategory, bool blnGrouped);
    void takeDVDNodes(const TreeNode* parent, bool blnGrouped);

    bool m_blnRead = false;
    QString m_strCategoryWord;
    Stamp m_stamp;
    std::vector<qint32> m_ids;
    std::vector<qint64> m_categories; // empty for a flat view
    QByteArray m_titles;              // UTF-8, one after another
    std::vector<quint32> m_titleEnds;
};

// A tree's rows from the file: id, title and, when grouped, the category
// column named by the word, in the tree's order.
Recordset pickTreeRows(CollectionDatabase& database, const QString& strCategoryWord);
