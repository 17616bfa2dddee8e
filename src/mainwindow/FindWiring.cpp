// The main window's side of find as you type.
#include "DetailsModel.h"
#include "DetailsView.h"
#include "FindCommands.h"
#include "FindFilter.h"
#include "Guarded.h"
#include "MainWindow.h"

#include <QMenu>
#include <QMenuBar>

FindFilter& MainWindow::findFilter() {
    return m_findCommands->filter();
}

void MainWindow::findText(const QString& text) {
    m_findCommands->setText(text);
}

// Edit > Find beside Undo and Redo, and the details rows filtered as the tree is.
void MainWindow::wireFindToViews() {
    for (QAction* menu : menuBar()->actions()) {
        if (menu->objectName() == QLatin1String("mnuEdit") && menu->menu()) {
            menu->menu()->addSeparator();
            menu->menu()->addAction(m_findCommands->action());
        }
    }
    DetailsModel& rows = m_details->model();
    rows.setRowFilter([this](qint32 id) { return findFilter().shows(id); });
    connect(&findFilter(), &FindFilter::changed, this, guarded([&rows] { rows.refilter(); }));
}
