#pragma once

#include <QStringList>

class TreeNodes;

// The texts of every node but the root, in the order the nodes were made,
// without control characters (see withoutControlCharacters): what the text
// export writes and the printer prints.
QStringList shownLines(const TreeNodes& nodes);
