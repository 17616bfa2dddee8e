// Showing the current DVD on the page of the selected tab.
#include "frmMain.h"

#include <QDir>
#include <QFile>
#include <QTabBar>

QString selectedTabTag(const QTabBar* tabMain) {
    return tabMain->tabData(tabMain->currentIndex()).toString();
}

// Only the selected tab's page is filled; another is filled when its tab is
// chosen. Showing is not editing: the pages report no edit and nothing is written.
void frmMain::displayDVD() {
    const clsDVD& dvd = *m_global.currentDVD;
    if (!dvd.isOpen())
        return;
    const QString tag = selectedTabTag(m_c.pages.tabMain);
    if (tag == QLatin1String("General")) {
        m_c.fraGeneral->showDisc(dvd.values());
    } else if (tag == QLatin1String("Cover")) {
        m_c.fraCoversSummary->showDisc(dvd.values());
        displayCover(true);
    } else if (tag == QLatin1String("AudioVideo")) {
        m_c.fraAudioVideo->showDisc(dvd.values());
    } else if (tag == QLatin1String("Features")) {
        m_c.fraFeatures->showDisc(dvd.values());
    }
}

// Pictures are decoded from the stored bytes in memory; a temporary picture
// file left behind by older versions in a portable program folder is cleared
// away; an installed program writes nothing beside itself.
void frmMain::displayCover(bool front) {
    if (!m_c.pages.portableFolder.isEmpty())
        QFile::remove(QDir(m_c.pages.portableFolder).filePath(QStringLiteral("TempPic.jpg")));
    m_c.fraCoversSummary->showCover(front, m_global.currentDVD->coverBytes(front));
}
