// Closing the collection and opening it anew, around a restore that puts
// another file in its place.
#include "ControlStates.h"
#include "DiscTree.h"
#include "frmMain.h"

#include <QPushButton>

void frmMain::closeCollection() {
    if (m_global.objCurrentDVD)
        m_global.objCurrentDVD->closeDVD();
    m_global.objCurrentDVD.reset();
    m_global.database.dbConnection.close();
}

// The lists and the tree are read from the file again, and nothing is open:
// the DVD shown before may not be in the file any more.
void frmMain::reopenCollection() {
    closeCollection();
    m_global.initDatabase();
    for (QVector<qint32>* ids :
         {&m_global.lngGenreIDs, &m_global.lngRegionIDs, &m_global.lngRatingIDs,
          &m_global.lngCaseTypeIDs, &m_global.lngCurrentLocationIDs})
        *ids = {0};
    for (qint16* count :
         {&m_global.intGenreCount, &m_global.intRegionCount, &m_global.intRatingCount,
          &m_global.intCaseTypeCount, &m_global.intCurrentLocationCount})
        *count = 0;
    for (const char* strCombo :
         {"cboGenre", "cboRegion", "cboRating", "cboCaseType", "cboCurrentLocation"})
        fillCombo(QString::fromLatin1(strCombo));
    m_global.intEditMode = 0;
    m_c.treDiscs->setSelectedItem(nullptr);
    clearFields(m_c);
    setBrowseState(m_c);
    m_c.btnAddDVD->hide();
    setWindowTitle(strCaption);
    fillTree(sortWord(), 0);
}
