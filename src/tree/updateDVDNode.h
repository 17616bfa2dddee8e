#pragma once

#include "fillTree.h"

// After the program's own Add DVD or Delete DVD, these bring the tree to what
// a build from the file would show (the same nodes at the same places, the
// same counts, pictures and open nodes, nothing selected) by touching the one
// DVD's node instead of building anew. They give false and leave the tree as
// it was when it no longer stands as a build left it (a title renamed or a DVD
// moved since, the file changed by another program, the DVD not found): the
// caller builds the tree then.
bool addDiscNode(DiscTree& tree, CollectionDatabase& database, const QString& categoryWord,
                const CategoryList& categories, qint32 id);
bool removeDiscNode(DiscTree& tree, CollectionDatabase& database, const QString& categoryWord,
                   qint32 id);
