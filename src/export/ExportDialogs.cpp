/*
 * Asks where to save an export, offering the exporter's file types, and adds an ending to a name
 * typed without one. The ending is taken from the entry the user picked, or from the first entry
 * when the answer names none of the exporter's entries.
 */
#include "ExportDialogs.h"

#include "Exporter.h"
#include "FileDialogs.h"

#include <QFileInfo>
#include <QStringList>

namespace {
// ".htm" for "*.htm;*.html (*.htm *.html)": the first pattern in the parentheses.
QString firstEnding(const QString& strFilterEntry) {
    const qsizetype open = strFilterEntry.lastIndexOf(u'(');
    const qsizetype close = strFilterEntry.lastIndexOf(u')');
    if (open < 0 || close < open)
        return QString();
    const QString patterns = strFilterEntry.mid(open + 1, close - open - 1);
    // Of "*.htm *.html" the first space-separated pattern is "*.htm", and removing the asterisks
    // leaves ".htm".
    return patterns.section(u' ', 0, 0, QString::SectionSkipEmpty).remove(u'*');
}

QString withFilterEnding(const QString& strPath, const QStringList& entries,
                         const QString& strSelectedFilter) {
    // A cancelled dialog (an empty path) or a name with any ending, such as "list.txt", comes back
    // unchanged.
    if (strPath.isEmpty() || !QFileInfo(strPath).suffix().isEmpty())
        return strPath;
    const QString entry = entries.contains(strSelectedFilter) ? strSelectedFilter : entries.first();
    return strPath + firstEnding(entry);
}
} // namespace

QString askExportPath(const Exporter& exporter, const QString& strTitle) {
    const QStringList entries = exporter.nameFilter().split(QStringLiteral(";;"));
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.strTitle = strTitle;
    request.strInitialName = exporter.defaultFileName();
    request.strFilter = exporter.nameFilter();
    request.strSelectedFilter = entries.first();
    const FileDialogAnswer answer = FileDialogs::ask(request);
    return withFilterEnding(answer.strPath, entries, answer.strSelectedFilter);
}
