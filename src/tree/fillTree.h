#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class CollectionDatabase;
class DiscTree;

// The lookup list that a grouped view takes its category nodes from.
struct CategoryList {
    QStringList strNames;   // the list's items, in list order
    QVector<qint32> lngIDs; // element k (from 1) is the id of item k - 1
    qint16 intCount = 0;
};

inline const QString kDVDNodePrefix = QStringLiteral("Node_");
inline const QString kRootKey = QStringLiteral("Collection");
inline const QString kRootText = QStringLiteral("DVD Collection");

// Throws the tree away and builds it again from the database: flat when the
// category word is empty, otherwise grouped by "Genre", "Region" or "Rating".
void buildCollectionTree(DiscTree& tree, CollectionDatabase& database, const QString& strCategoryWord,
                         const CategoryList& categories);

// The id of the selected DVD node, or -1 when no DVD node is selected.
qint32 getSelectedDVDID(DiscTree& tree);
