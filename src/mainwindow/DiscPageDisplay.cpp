// Showing the current DVD on the page of the selected tab.
#include "MainWindow.h"

#include "LoanMenu.h"

#include <QDir>
#include <QFile>
#include <QTabBar>

QString selectedTabTag(const QTabBar* tabs) {
    return tabs->tabData(tabs->currentIndex()).toString();
}

// Only the selected tab's page is filled; another is filled when its tab is
// chosen. Showing is not editing: the pages report no edit and nothing is written.
void MainWindow::showDiscPage() {
    const CurrentDisc& dvd = *m_session.currentDisc;
    if (!dvd.isOpen())
        return;
    const QString tag = selectedTabTag(m_c.pages.tabs);
    if (tag == QLatin1String("General")) {
        m_c.generalPage->showDisc(dvd.values());
        m_loanMenu->showOnPage();
    } else if (tag == QLatin1String("Cover")) {
        m_c.coverPage->showDisc(dvd.values());
        showCover(true);
    } else if (tag == QLatin1String("AudioVideo")) {
        m_c.audioVideoPage->showDisc(dvd.values());
    } else if (tag == QLatin1String("Features")) {
        m_c.featuresPage->showDisc(dvd.values());
    }
}

// Pictures are decoded from the stored bytes in memory; a temporary picture
// file left behind by older versions in a portable program folder is cleared
// away; an installed program writes nothing beside itself.
void MainWindow::showCover(bool front) {
    if (!m_c.pages.portableFolder.isEmpty())
        QFile::remove(QDir(m_c.pages.portableFolder).filePath(QStringLiteral("TempPic.jpg")));
    m_c.coverPage->showCover(front, m_session.currentDisc->coverBytes(front));
}
