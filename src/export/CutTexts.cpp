#include "CutTexts.h"

#include "CellText.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
// A box of thousands of lines helps nobody: the first few name the kind of
// text that was too long, the count says how many there were.
constexpr qsizetype kMostListed = 10;

// The context of this file's texts in the translations.
struct CutTextsText {
    Q_DECLARE_TR_FUNCTIONS(CutTexts)
};
} // namespace

QString cutTextsMessage(const QList<CutText>& cuts) {
    if (cuts.isEmpty())
        return QString();
    QStringList lines;
    lines << CutTextsText::tr(
                 "The spreadsheet was written, but a cell holds at most %1 characters. "
                 "Texts cut to fit: %2.")
                 .arg(QLocale().toString(kCellTextLimit), QLocale().toString(cuts.size()));
    for (qsizetype i = 0; i < cuts.size() && i < kMostListed; ++i)
        lines << CutTextsText::tr("\"%1\" (%2)").arg(cuts.at(i).title, cuts.at(i).column);
    if (cuts.size() > kMostListed)
        lines << CutTextsText::tr("... and %1 more.")
                     .arg(QLocale().toString(cuts.size() - kMostListed));
    return lines.join(u'\n');
}
