// The File menu's export and print commands and the About box.
#include "frmMain.h"

#include "DVDListPrinter.h"
#include "DesktopOpener.h"
#include "DiscTree.h"
#include "DiscsInTitleOrder.h"
#include "ExportDialogs.h"
#include "MsgBox.h"
#include "SpreadsheetExport.h"
#include "TreeTextExport.h"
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
    if (!result.strMessage.isEmpty())
        MsgBox::show(result.strMessage);
    return result.blnDone;
}
} // namespace

void frmMain::mnuExportToFile_Click() {
    const QString strPath = askTreeExportPath();
    if (strPath.isEmpty())
        return;
    if (reported(whileBusy(
            [&] { return exportTreeTexts(exportedNodeTexts(m_c.treDiscs->Nodes()), strPath); })))
        DesktopOpener::open(strPath);
}

void frmMain::mnuExporttoExcel_Click() {
    DiscsInTitleOrder rsData(m_global.database.dbConnection);
    if (rsData.isEmpty())
        return;
    const QString strPath = askSpreadsheetPath();
    if (strPath.isEmpty())
        return;
    if (reported(whileBusy([&] { return excelPrintRecordSet(rsData, strPath); })))
        DesktopOpener::open(strPath);
}

void frmMain::mnuPrintDVDList_Click() {
    reported(whileBusy([&] { return printDVDList(exportedNodeTexts(m_c.treDiscs->Nodes())); }));
}

void frmMain::mnuAbout_Click() {
    if (!m_frmAbout)
        m_frmAbout = new frmAbout(this);
    m_frmAbout->setCollectionFile(m_global.location.databaseFile);
    m_frmAbout->show();
    m_frmAbout->raise();
    m_frmAbout->activateWindow();
}
