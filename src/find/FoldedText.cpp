/*
 * Folds texts for comparison: NFD splits an accented letter into its base letter and combining
 * marks, the marks are dropped and the rest is case-folded into UTF-8, so "É" becomes "e".
 * foldedUtf8 lowers plain ASCII itself and hands any other text to foldedText.
 */
#include "FoldedText.h"

#include <QString>

namespace {
bool isMark(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}
} // namespace

std::string foldedText(QStringView text) {
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (!isMark(c))
            kept.append(c);
    return kept.toCaseFolded().toStdString();
}

std::string foldedUtf8(const char* data, qsizetype size) {
    std::string folded(data, size_t(size));
    // Most texts are plain ASCII: folding them is lowering their letters.
    for (char& c : folded) {
        // The whole original data is folded anew, so the letters already lowered do not matter.
        if (static_cast<unsigned char>(c) >= 0x80)
            return foldedText(QString::fromUtf8(data, size));
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return folded;
}
