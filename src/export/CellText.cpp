#include "CellText.h"

#include "ExportText.h"

namespace {
// The length in UTF-16 units of the first `limit` characters of the text,
// a surrogate pair counted as the one character it is.
qsizetype unitsOfFirstCharacters(const QString& text, qsizetype limit) {
    qsizetype units = 0;
    for (qsizetype characters = 0; characters < limit && units < text.size(); ++characters) {
        const bool pair = text.at(units).isHighSurrogate() && units + 1 < text.size() &&
                          text.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return units;
}
} // namespace

// A cell breaks its lines at a line feed alone; a carriage return would show.
CellText cellText(const QString& text) {
    QString lines =
        withoutControlCharacters(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    CellText result;
    if (lines.size() > kCellTextLimit) {
        const qsizetype units = unitsOfFirstCharacters(lines, kCellTextLimit);
        result.cut = units < lines.size();
        lines.truncate(units);
    }
    result.utf8 = lines.toUtf8();
    return result;
}
