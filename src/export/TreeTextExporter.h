#pragma once

#include "Exporter.h"

#include <QStringList>

// Lines of text (the shown tree's) as a text file or a web page, the layout
// chosen by the file's ending (see exportTreeTexts).
class TreeTextExporter : public Exporter {
public:
    explicit TreeTextExporter(QStringList lines) : m_lines(std::move(lines)) {}

    QString nameFilter() const override;

protected:
    ExportResult writeFile(const QString& path) override;

private:
    QStringList m_lines;
};
