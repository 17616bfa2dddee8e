/*
 * Writes an export file in one piece and words the message for a file that could not be written.
 */
#include "ExportFile.h"

#include "FileWriting.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// The context of this file's texts in the translations.
struct ExportFileText {
    Q_DECLARE_TR_FUNCTIONS(ExportFile)
};
} // namespace

ExportResult saveExportFile(const QString& path, const QByteArray& bytes) {
    const QString reason = saveWholeFile(path, bytes);
    if (!reason.isEmpty())
        return ExportResult::failed(unwrittenFileMessage(path, reason));
    return ExportResult::done();
}

QString unwrittenFileMessage(const QString& path, const QString& reason) {
    // The path is shown with the platform's own separators, backslashes on Windows.
    return ExportFileText::tr("The file \"%1\" could not be written: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}
