#include "ShownLines.h"

#include "ExportText.h"
#include "TreeNodes.h"

QStringList shownLines(const TreeNodes& nodes) {
    QStringList texts;
    const int count = nodes.count();
    texts.reserve(count);
    for (int i = 2; i <= count; ++i)
        texts.append(withoutControlCharacters(nodes.item(i)->text));
    return texts;
}
