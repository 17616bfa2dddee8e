// The File menu's export and print commands and the About box.
#include "frmMain.h"

void frmMain::mnuExportToFile_Click() {}
void frmMain::mnuExporttoExcel_Click() {}
void frmMain::mnuPrintDVDList_Click() {}
void frmMain::mnuAbout_Click() {}
