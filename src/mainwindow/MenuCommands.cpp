// The File menu's export and print commands and the About box.
#include "MainWindow.h"

#include "DVDListPrinter.h"
#include "DesktopOpener.h"
#include "DiscTree.h"
#include "DiscsInTitleOrder.h"
#include "ExportDialogs.h"
#include "MsgBox.h"
#include "SpreadsheetExporter.h"
#include "TreeTextExport.h"
#include "TreeTextExporter.h"
#include "AboutDialog.h"

#include <QApplication>

namespace {
// The pointer shows that the program is busy while a long export or print runs.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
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

// Writes to the path chosen (none: cancelled) and opens the file written.
void exportTo(Exporter& exporter, const QString& filePath) {
    if (filePath.isEmpty())
        return;
    if (reported(whileBusy([&] { return exporter.write(filePath); })))
        DesktopOpener::open(filePath);
}
} // namespace

void MainWindow::exportTextFile() {
    TreeTextExporter exporter(m_c.tree->nodes());
    exportTo(exporter, askExportPath(exporter, tr("Save As")));
}

void MainWindow::exportSpreadsheet() {
    DiscsInTitleOrder discs(m_session.database.dbConnection);
    if (discs.isEmpty())
        return;
    SpreadsheetExporter exporter(discs);
    exportTo(exporter, askExportPath(exporter, tr("Export to Excel")));
}

void MainWindow::printList() {
    reported(whileBusy([&] { return printDiscList(exportedNodeTexts(m_c.tree->nodes())); }));
}

void MainWindow::showAbout() {
    if (!m_aboutDialog)
        m_aboutDialog = new AboutDialog(this);
    m_aboutDialog->setCollectionFile(m_session.location.databaseFile);
    m_aboutDialog->show();
    m_aboutDialog->raise();
    m_aboutDialog->activateWindow();
}
