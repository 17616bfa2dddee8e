#pragma once

#include <QStringList>
#include <functional>

class Connection;

// What the exports read: the collection, and the lines of the tree as it is
// shown (every node but the root, in tree order, without control
// characters), asked for only by an export that writes them.
struct ExportSource {
    Connection* connection = nullptr;
    std::function<QStringList()> shownLines;
};
