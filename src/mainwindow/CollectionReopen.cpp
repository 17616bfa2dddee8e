// Closing the collection and opening it anew, around a restore that puts
// another file in its place.
#include "frmMain.h"

void frmMain::closeCollection() {
    if (m_global.currentDVD)
        m_global.currentDVD->closeDVD();
    m_global.currentDVD.reset();
    m_global.database.dbConnection.close();
}

// The lists and the tree are read from the file again, and nothing is open:
// the DVD shown before may not be in the file any more.
void frmMain::reopenCollection() { loadCollection(m_global.location); }
