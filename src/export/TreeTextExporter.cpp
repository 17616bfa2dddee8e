/*
 * Offers the shown tree's lines as an exporter. The dialog filter lists plain text first and a web
 * page second, and writing passes to exportTreeTexts, which picks the layout from the path's
 * ending.
 */
#include "TreeTextExporter.h"

#include "TreeTextExport.h"

#include <QCoreApplication>

QString TreeTextExporter::nameFilter() const {
    return QCoreApplication::translate("TreeTextExporter", "Text Only (*.txt)") +
           QStringLiteral(";;*.htm;*.html (*.htm *.html)");
}

ExportResult TreeTextExporter::writeFile(const QString& path) {
    return exportTreeTexts(m_lines, path);
}
