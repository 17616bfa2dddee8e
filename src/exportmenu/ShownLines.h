#pragma once

#include <QStringList>
#include <functional>

class TreeNodes;

// The texts of every node but the root, in the order the nodes were made,
// without control characters (see withoutControlCharacters): what the text
// export writes and the printer prints.
QStringList shownLines(const TreeNodes& nodes);

// The same, with only the DVD nodes whose id `keeps` (the other nodes all).
QStringList shownLines(const TreeNodes& nodes, const std::function<bool(qint32)>& keeps);
