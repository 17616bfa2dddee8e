#include "Exporter.h"

ExportResult Exporter::write(const QString& strPath) {
    const ExportResult result = writeFile(strPath);
    m_errorString = result.blnDone ? QString() : result.strMessage;
    return result;
}
