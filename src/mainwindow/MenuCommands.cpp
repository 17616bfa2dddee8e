// The File menu's export and print commands and the About box.
#include "MainWindow.h"

#include "DiscTree.h"
#include "ExportCommands.h"
#include "ShownLines.h"
#include "AboutDialog.h"

// The exports read the collection and the tree as it is shown when one starts.
void MainWindow::addExportCommands(QMenu* fileMenu) {
    const auto source = [this] {
        return ExportSource{&m_session.database.dbConnection,
                            [this] { return shownLines(m_c.tree->nodes()); }};
    };
    for (QAction* item : addExportItems(fileMenu, source))
        m_c.registry.append(item);
}

void MainWindow::printList() {
    printShownLines(shownLines(m_c.tree->nodes()));
}

void MainWindow::showAbout() {
    if (!m_aboutDialog)
        m_aboutDialog = new AboutDialog(this);
    m_aboutDialog->setCollectionFile(m_session.location.databaseFile);
    m_aboutDialog->show();
    m_aboutDialog->raise();
    m_aboutDialog->activateWindow();
}
