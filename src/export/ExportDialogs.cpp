#include "ExportDialogs.h"

#include "FileDialogs.h"

#include <QFileInfo>

namespace {
const QString kTextFilter = QStringLiteral("Text Only (*.txt)");
const QString kHtmlFilter = QStringLiteral("*.htm;*.html (*.htm *.html)");

QString withFilterEnding(const QString& strPath, const QString& strSelectedFilter) {
    if (strPath.isEmpty() || !QFileInfo(strPath).suffix().isEmpty())
        return strPath;
    return strPath +
           (strSelectedFilter == kHtmlFilter ? QStringLiteral(".htm") : QStringLiteral(".txt"));
}
} // namespace

QString askTreeExportPath() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.strTitle = QStringLiteral("Save As");
    request.strFilter = kTextFilter + QStringLiteral(";;") + kHtmlFilter;
    request.strSelectedFilter = kTextFilter;
    const FileDialogAnswer answer = FileDialogs::ask(request);
    return withFilterEnding(answer.strPath, answer.strSelectedFilter);
}

QString askSpreadsheetPath() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.strTitle = QStringLiteral("Export to Excel");
    request.strInitialName = QStringLiteral("DVD Collection.xlsx");
    request.strFilter = QStringLiteral("Excel Workbook (*.xlsx)");
    request.strSelectedFilter = request.strFilter;
    const QString strPath = FileDialogs::ask(request).strPath;
    if (strPath.isEmpty() || !QFileInfo(strPath).suffix().isEmpty())
        return strPath;
    return strPath + QStringLiteral(".xlsx");
}
