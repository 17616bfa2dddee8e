#pragma once

#include <QString>

class DiscTree;

// Moves the current DVD's node under the category node named strTarget when
// the tree is grouped by strCategory, bringing both counts up to date.
// strSortWord is the word of the view shown ("" when unsorted); lngCurrentID
// the id of the open DVD (0 for none).
void moveNodeToCategory(DiscTree& tree, const QString& strCategory, const QString& strSortWord,
                        qint32 lngCurrentID, const QString& strTarget);

// The text of a category node: its name, with " (n)" once it holds DVDs.
QString categoryText(const QString& strName, int intCount);
