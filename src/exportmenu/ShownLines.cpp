/*
 * Collects node texts, stripped of control characters, for export and printing. The second
 * overload keeps a DVD node only when the predicate accepts its id, and it keeps every other node.
 */
#include "ShownLines.h"

#include "ExportText.h"
#include "TreeNodes.h"

QStringList shownLines(const TreeNodes& nodes) {
    QStringList texts;
    const int count = nodes.count();
    texts.reserve(count);
    // Items are numbered from 1 to count and the root is item 1, so starting at 2 skips it.
    for (int i = 2; i <= count; ++i)
        texts.append(withoutControlCharacters(nodes.item(i)->text));
    return texts;
}

QStringList shownLines(const TreeNodes& nodes, const std::function<bool(qint32)>& keeps) {
    QStringList texts;
    const int count = nodes.count();
    for (int i = 2; i <= count; ++i) {
        const TreeNode* node = nodes.item(i);
        // Non-DVD nodes are always kept, so a heading stays even when every DVD under it is
        // filtered out.
        if (!node->isDisc() || keeps(node->id))
            texts.append(withoutControlCharacters(node->text));
    }
    return texts;
}
