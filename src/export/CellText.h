#pragma once

#include <QByteArray>
#include <QString>

// The most characters (code points) a sheet cell holds; libxlsxwriter
// refuses a longer string rather than cutting it.
constexpr qsizetype kCellTextLimit = 32767;

// A text as a cell takes it: line feeds for line ends, no control
// characters (see withoutControlCharacters), and no more than the characters
// a cell holds, cut between two characters when it has more.
struct CellText {
    QByteArray utf8;
    bool cut = false;
};

CellText cellText(const QString& text);
