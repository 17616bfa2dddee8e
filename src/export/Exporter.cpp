/*
 * A failed write's message is kept for errorString; success clears it.
 */
#include "Exporter.h"

ExportResult Exporter::write(const QString& path) {
    const ExportResult result = writeFile(path);
    m_errorString = result.written ? QString() : result.message;
    return result;
}
