#pragma once

#include "Exporter.h"

class TreeNodes;

// The texts of the tree's nodes as a text file or a web page, the layout
// chosen by the file's ending (see exportTreeTexts).
class TreeTextExporter : public Exporter {
public:
    explicit TreeTextExporter(const TreeNodes& nodes) : m_nodes(nodes) {}

    QString nameFilter() const override;

protected:
    ExportResult writeFile(const QString& path) override;

private:
    const TreeNodes& m_nodes;
};
