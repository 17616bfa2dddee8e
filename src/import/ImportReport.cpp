/*
 * Builds the translated texts that report an import's outcome from an ImportResult, one line per
 * fact.
 */
#include "ImportReport.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// The context of this file's texts in the translations.
struct ImportReportText {
    // Gives tr() the context ImportReport for the strings in this file.
    Q_DECLARE_TR_FUNCTIONS(ImportReport)
};
} // namespace

QString importedCountText(int imported) {
    // The singular is chosen by comparing the count with one, not through a plural form.
    return imported == 1 ? ImportReportText::tr("1 DVD imported.")
                         : ImportReportText::tr("%1 DVDs imported.").arg(imported);
}

QString leftEmptyCountText(int count) {
    return count == 1
               ? ImportReportText::tr("1 value could not be read and was left empty.")
               : ImportReportText::tr("%1 values could not be read and were left empty.").arg(count);
}

QString remarkText(const ValueRemark& remark) {
    return ImportReportText::tr("Line %1, %2: %3")
        .arg(remark.line)
        .arg(shownCaption(remark.column), remark.reason);
}

QString importReportText(const ImportResult& result, const QString& sourcePath) {
    const int skipped = int(result.skipped.size());
    // The file, the imported count and the skipped count always appear, the skipped count even at
    // zero.
    QStringList lines = {
        ImportReportText::tr("Imported from: %1").arg(QDir::toNativeSeparators(sourcePath)),
        importedCountText(result.imported),
        skipped == 1 ? ImportReportText::tr("1 row skipped.")
                     : ImportReportText::tr("%1 rows skipped.").arg(skipped),
    };
    for (const SkippedRow& row : result.skipped)
        lines.append(ImportReportText::tr("Line %1: %2").arg(row.line).arg(row.reason));
    // The left-empty count and the genre heading appear only when there are entries under them.
    if (!result.leftEmpty.isEmpty())
        lines.append(leftEmptyCountText(int(result.leftEmpty.size())));
    for (const ValueRemark& value : result.leftEmpty)
        lines.append(remarkText(value));
    if (!result.notes.isEmpty())
        lines.append(ImportReportText::tr("Cells naming several genres, of which the first the "
                                          "list has was used:"));
    for (const ValueRemark& value : result.notes)
        lines.append(remarkText(value));
    // Lines are joined with newlines, and the text ends with one too.
    return lines.join(u'\n') + u'\n';
}
