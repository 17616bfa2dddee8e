#include "ImportReport.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// The context of this file's texts in the translations.
struct ImportReportText {
    Q_DECLARE_TR_FUNCTIONS(ImportReport)
};
} // namespace

QString importedCountText(int imported) {
    return imported == 1 ? ImportReportText::tr("1 DVD imported.")
                         : ImportReportText::tr("%1 DVDs imported.").arg(imported);
}

QString importReportText(const ImportResult& result, const QString& sourcePath) {
    const int skipped = int(result.skipped.size());
    QStringList lines = {
        ImportReportText::tr("Imported from: %1").arg(QDir::toNativeSeparators(sourcePath)),
        importedCountText(result.imported),
        skipped == 1 ? ImportReportText::tr("1 row skipped.")
                     : ImportReportText::tr("%1 rows skipped.").arg(skipped),
    };
    for (const SkippedRow& row : result.skipped)
        lines.append(ImportReportText::tr("Line %1: %2").arg(row.line).arg(row.reason));
    return lines.join(u'\n') + u'\n';
}
