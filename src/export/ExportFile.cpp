#include "ExportFile.h"

#include <QDir>
#include <QSaveFile>

ExportResult saveExportFile(const QString& strPath, const QByteArray& bytes) {
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return ExportResult::failed(unwrittenFileMessage(strPath, file.errorString()));
    file.write(bytes);
    if (!file.commit())
        return ExportResult::failed(unwrittenFileMessage(strPath, file.errorString()));
    return ExportResult::done();
}

QString unwrittenFileMessage(const QString& strPath, const QString& strReason) {
    return QStringLiteral("The file \"%1\" could not be written: %2")
        .arg(QDir::toNativeSeparators(strPath), strReason);
}
