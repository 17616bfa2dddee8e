// The File menu's export and print commands and the About box.
#include "MainWindow.h"

#include "DiscTree.h"
#include "MsgBox.h"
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

// Wanted DVDs are not owned: printed only when the user chooses them.
void MainWindow::printList() {
    const DiscTreeModel& model = m_c.tree->discModel();
    const bool withWanted =
        model.wantedCount() > 0 &&
        MsgBox::show(tr("Print the wanted DVDs too? Without them the list holds only the DVDs "
                        "owned."),
                     tr("Print DVD List"), MsgBoxButtons::YesNo, MsgBoxAnswer::No) ==
            MsgBoxAnswer::Yes;
    printShownLines(shownLines(m_c.tree->nodes(), [&model, withWanted](qint32 id) {
        return withWanted || !model.mark(id).wanted;
    }));
}

void MainWindow::showAbout() {
    if (!m_aboutDialog)
        m_aboutDialog = new AboutDialog(this);
    m_aboutDialog->setCollectionFile(m_session.location.databaseFile);
    m_aboutDialog->show();
    m_aboutDialog->raise();
    m_aboutDialog->activateWindow();
}
