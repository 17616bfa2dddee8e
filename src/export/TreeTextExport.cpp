/*
 * Turns a list of lines into the bytes of a file, either plain UTF-8 text or a minimal HTML page,
 * and picks the layout from the path's ending. exportTreeTexts chooses the layout through
 * treeExportLayout, builds the whole byte array in memory and passes it to saveExportFile. An
 * unknown ending returns a failure and writes nothing.
 */
#include "TreeTextExport.h"

#include "ExportFile.h"

namespace {
// Both layouts close every line with CR LF.
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

QByteArray htmlText(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size() + 8);
    // The loop runs over code points, not UTF-16 units, so a character beyond the BMP becomes one
    // reference: U+1F600 gives "&#128512;" rather than two surrogate references.
    for (char32_t code : text.toUcs4()) {
        if (code == U'&')
            bytes += "&amp;";
        else if (code == U'<')
            bytes += "&lt;";
        else if (code == U'>')
            bytes += "&gt;";
        else if (code < 0x80)
            bytes += char(code);
        else
            bytes += "&#" + QByteArray::number(uint(code)) + ';';
    }
    return bytes;
}
} // namespace

TreeExportLayout treeExportLayout(const QString& path) {
    if (path.endsWith(QLatin1String(".htm")) || path.endsWith(QLatin1String(".html")))
        return TreeExportLayout::Html;
    if (path.endsWith(QLatin1String(".txt")))
        return TreeExportLayout::Text;
    return TreeExportLayout::Unknown;
}

QByteArray textLayout(const QStringList& texts) {
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += text.toUtf8() + kLineEnd;
    return bytes;
}

QByteArray htmlLayout(const QStringList& texts) {
    QByteArray bytes =
        "<HTML>" + kLineEnd + "<HEAD>" + kLineEnd + "</HEAD>" + kLineEnd + "<BODY>" + kLineEnd;
    for (const QString& text : texts)
        bytes += htmlText(text) + "<br>" + kLineEnd;
    return bytes + "</BODY>" + kLineEnd + "</HTML>" + kLineEnd;
}

ExportResult exportTreeTexts(const QStringList& texts, const QString& path) {
    switch (treeExportLayout(path)) {
    case TreeExportLayout::Html:
        return saveExportFile(path, htmlLayout(texts));
    case TreeExportLayout::Text:
        return saveExportFile(path, textLayout(texts));
    case TreeExportLayout::Unknown:
        break;
    }
    // Only reached for Unknown, because every other case returns from inside the switch.
    return ExportResult::failed(
        QStringLiteral("The list can only be exported to a file whose name ends in \".txt\" "
                       "(plain text), \".htm\" or \".html\" (web page)."));
}
