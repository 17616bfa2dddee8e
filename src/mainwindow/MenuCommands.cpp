// The File menu's export and print commands and the About box.
#include "frmMain.h"

#include "DVDListPrinter.h"
#include "DesktopOpener.h"
#include "DiscTree.h"
#include "DiscsInTitleOrder.h"
#include "ExportDialogs.h"
#include "MsgBox.h"
#include "SpreadsheetExporter.h"
#include "TreeTextExport.h"
#include "TreeTextExporter.h"
#include "frmAbout.h"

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

void frmMain::mnuExportToFile_Click() {
    TreeTextExporter exporter(m_c.treDiscs->nodes());
    exportTo(exporter, askExportPath(exporter, tr("Save As")));
}

void frmMain::mnuExporttoExcel_Click() {
    DiscsInTitleOrder discs(m_global.database.dbConnection);
    if (discs.isEmpty())
        return;
    SpreadsheetExporter exporter(discs);
    exportTo(exporter, askExportPath(exporter, tr("Export to Excel")));
}

void frmMain::mnuPrintDVDList_Click() {
    reported(whileBusy([&] { return printDVDList(exportedNodeTexts(m_c.treDiscs->nodes())); }));
}

void frmMain::mnuAbout_Click() {
    if (!m_frmAbout)
        m_frmAbout = new frmAbout(this);
    m_frmAbout->setCollectionFile(m_global.location.databaseFile);
    m_frmAbout->show();
    m_frmAbout->raise();
    m_frmAbout->activateWindow();
}
