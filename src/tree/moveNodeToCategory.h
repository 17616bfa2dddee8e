#pragma once

#include <QString>

class DiscTree;

// Moves the current DVD's node under the category node named targetName when
// the tree is grouped by category, bringing both counts up to date.
// sortWord is the word of the view shown ("" when unsorted); currentID
// the id of the open DVD (0 for none).
void moveNodeToCategory(DiscTree& tree, const QString& category, const QString& sortWord,
                        qint32 currentID, const QString& targetName);

// The text of a category node: its name, with " (n)" once it holds DVDs.
QString categoryText(const QString& name, int count);
