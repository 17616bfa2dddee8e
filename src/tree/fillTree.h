#pragma once

#include "TreeNode.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class CollectionDatabase;
class DiscTree;
class TreeRows;

// The lookup list that a grouped view takes its category nodes from.
struct CategoryList {
    QStringList names;   // the list's items, in list order
    QVector<qint32> ids; // element k (from 1) is the id of item k - 1
    qint16 count = 0;
};

inline const QString kRootKey = QStringLiteral("Collection");
inline const QString kRootText = QStringLiteral("DVD Collection");

// The root's text with the number of DVDs it lists, "DVD Collection (12)" in
// the user's language (the root is found by its key, never by its text).
QString rootText(int count);

// Which DVDs a build lists (all when shows is empty). A filtered build keeps
// only the categories that list a DVD, its root reads "DVD Collection (n of
// m)" in the user's language, and when it lists none the root alone says
// nothingFound.
struct TreeFilter {
    std::function<bool(qint32)> shows;
    QString nothingFound;
};

// Throws the tree away and builds it again from the database: flat when the
// category word is empty, otherwise grouped by "Genre", "Region" or "Rating".
void buildCollectionTree(DiscTree& tree, CollectionDatabase& database, const QString& categoryWord,
                         const CategoryList& categories, const TreeFilter& filter = {});
// The same, taking the rows from those held when they are still the file's.
void buildCollectionTree(DiscTree& tree, CollectionDatabase& database, const QString& categoryWord,
                         const CategoryList& categories, const TreeFilter& filter, TreeRows& rows);

// The id of the selected DVD node, or -1 when no DVD node is selected.
qint32 selectedDiscId(DiscTree& tree);
