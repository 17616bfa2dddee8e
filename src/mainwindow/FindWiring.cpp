// The main window's side of find as you type.
#include "FindCommands.h"
#include "frmMain.h"

FindFilter& frmMain::findFilter() {
    return m_findCommands->filter();
}
