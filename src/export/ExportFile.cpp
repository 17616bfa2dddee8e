#include "ExportFile.h"

#include <QDir>
#include <QSaveFile>

ExportResult saveExportFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ExportResult::failed(unwrittenFileMessage(path, file.errorString()));
    file.write(bytes);
    if (!file.commit())
        return ExportResult::failed(unwrittenFileMessage(path, file.errorString()));
    return ExportResult::done();
}

QString unwrittenFileMessage(const QString& path, const QString& reason) {
    return QStringLiteral("The file \"%1\" could not be written: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}
