/*
 * Asks for an export's save path and adds an ending when the typed name has none, taken from the
 * file type picked in the dialog. The exporter's filter is split on ";;" into entries. The first
 * entry is preselected, and it is also used when the dialog reports a filter that is not among
 * them.
 */
#include "ExportDialogs.h"

#include "Exporter.h"
#include "FileDialogs.h"

#include <QFileInfo>
#include <QStringList>

namespace {
// ".htm" for "*.htm;*.html (*.htm *.html)": the first pattern in the parentheses.
QString firstEnding(const QString& filterEntry) {
    // The last parentheses are used, so a description that itself holds parentheses still finds
    // the pattern list at the end.
    const qsizetype open = filterEntry.lastIndexOf(u'(');
    const qsizetype close = filterEntry.lastIndexOf(u')');
    // An entry without a pattern list gives an empty ending, so the name is left as typed.
    if (open < 0 || close < open)
        return QString();
    const QString patterns = filterEntry.mid(open + 1, close - open - 1);
    return patterns.section(u' ', 0, 0, QString::SectionSkipEmpty).remove(u'*');
}

QString withFilterEnding(const QString& path, const QStringList& entries,
                         const QString& selectedFilter) {
    // An empty path is a cancel and is passed through. A name with any suffix keeps it, even one
    // that does not match the filter: "list.csv" stays as it is.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    const QString entry = entries.contains(selectedFilter) ? selectedFilter : entries.first();
    return path + firstEnding(entry);
}
} // namespace

QString askExportPath(const Exporter& exporter, const QString& title) {
    const QStringList entries = exporter.nameFilter().split(QStringLiteral(";;"));
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = title;
    request.initialName = exporter.defaultFileName();
    request.filter = exporter.nameFilter();
    request.selectedFilter = entries.first();
    const FileDialogAnswer answer = FileDialogs::ask(request);
    return withFilterEnding(answer.path, entries, answer.selectedFilter);
}
