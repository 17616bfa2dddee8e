#include "ImportReport.h"

#include <QDir>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("ImportReport", text);
}
} // namespace

QString importedCountText(int imported) {
    return imported == 1 ? tr("1 DVD imported.") : tr("%1 DVDs imported.").arg(imported);
}

QString importReportText(const ImportResult& result, const QString& sourcePath) {
    const int skipped = int(result.skipped.size());
    QStringList lines = {
        tr("Imported from: %1").arg(QDir::toNativeSeparators(sourcePath)),
        importedCountText(result.imported),
        skipped == 1 ? tr("1 row skipped.") : tr("%1 rows skipped.").arg(skipped),
    };
    for (const SkippedRow& row : result.skipped)
        lines.append(tr("Line %1: %2").arg(row.line).arg(row.reason));
    return lines.join(u'\n') + u'\n';
}
