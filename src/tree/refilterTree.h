#pragma once

#include <QString>

class CollectionDatabase;
class DiscTree;
class TreeRows;
struct CategoryList;
struct TreeFilter;

// Lists in the tree what a build from the rows with this filter would, when
// the tree stands as it was last built from them: the nodes of the DVDs that
// stay are kept, those that go are freed, and only those that come are made.
// False, and the tree unchanged, when the rows do not know the tree's nodes.
bool refilterTree(DiscTree& tree, CollectionDatabase& database, const QString& categoryWord,
                  const CategoryList& categories, const TreeFilter& filter, TreeRows& rows);
