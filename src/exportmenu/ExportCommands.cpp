/*
 * Builds the export menu items and runs an export when one is triggered. The format makes an
 * exporter from a freshly requested source, the user picks a path, and the file is written under a
 * busy cursor. Any message is then shown, and a written file is opened. Printing the shown lines
 * follows the same busy-cursor and reporting path without a file.
 */
#include "ExportCommands.h"

#include "DVDListPrinter.h"
#include "DesktopOpener.h"
#include "ExportDialogs.h"
#include "ExportFormats.h"
#include "Guarded.h"
#include "MsgBox.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace {
// The pointer shows that the program is busy while a long export or print runs.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // The destructor restores the cursor even if the work throws, so every override set here is
    // undone.
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

template <typename Work> ExportResult whileBusy(Work work) {
    const BusyCursor busy;
    return work();
}

// Shows why an export did not happen, or what to know about one that did;
// true when it did.
bool reported(const ExportResult& result) {
    if (!result.message.isEmpty())
        MsgBox::show(result.message);
    return result.written;
}

void runExport(const ExportFormat& format, const ExportSource& source) {
    const std::unique_ptr<Exporter> exporter = format.makeExporter(source);
    // An empty source asks for no path and shows nothing.
    if (exporter->isEmpty())
        return;
    const QString path = askExportPath(*exporter, format.dialogTitle);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // The file is opened only when written is true. A message with nothing written is shown, and
    // nothing is opened.
    if (reported(whileBusy([&] { return exporter->write(path); })))
        DesktopOpener::open(path);
}
} // namespace

QList<QAction*> addExportItems(QMenu* menu, std::function<ExportSource()> source) {
    QList<QAction*> items;
    for (const ExportFormat& format : exportFormats()) {
        QAction* item = menu->addAction(format.menuText);
        item->setObjectName(format.objectName);
        item->setShortcut(format.shortcut);
        QObject::connect(item, &QAction::triggered, menu,
                         guarded([format, source] { runExport(format, source()); }));
        items.append(item);
    }
    return items;
}

void printShownLines(const QStringList& lines) {
    reported(whileBusy([&] { return printDiscList(lines); }));
}
