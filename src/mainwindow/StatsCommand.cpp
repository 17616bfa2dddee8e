/*
 * Keeps one statistics window, made on first open and held through a QPointer, so a window that
 * has been deleted is made again on the next open. A find chosen in it is run in the main window,
 * which is then brought forward.
 */
#include "StatsCommand.h"

#include "FindCommands.h"
#include "Guarded.h"
#include "MainWindow.h"
#include "StatsWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

StatsCommand::StatsCommand(MainWindow& window) : QObject(&window), m_window(window) {
    m_action = new QAction(tr("St&atistics..."), &window);
    m_action->setObjectName(QStringLiteral("mnuStatistics"));
    // The action goes, after a separator, into each top-level menu named mnuView; without such a
    // menu it is not in the menu bar.
    for (QAction* menu : window.menuBar()->actions())
        if (menu->objectName() == QLatin1String("mnuView") && menu->menu()) {
            menu->menu()->addSeparator();
            menu->menu()->addAction(m_action);
        }
    connect(m_action, &QAction::triggered, this, guarded(this, &StatsCommand::open));
}

void StatsCommand::open() {
    if (!m_stats) {
        m_stats = new StatsWindow(m_window.global().collection, &m_window);
        connect(m_stats, &StatsWindow::findRequested, this,
                guarded(this, &StatsCommand::showFound));
        // Beside the main window where the screen has room for it.
        m_stats->move(m_window.frameGeometry().topRight() + QPoint(8, 0));
    }
    m_stats->show();
    m_stats->raise();
    m_stats->activateWindow();
}

void StatsCommand::collectionOpened() {
    // Nothing to refresh until the window has been opened.
    if (m_stats)
        m_stats->refresh();
}

void StatsCommand::showFound(const QString& findText) {
    m_window.findText(findText);
    m_window.raise();
    m_window.activateWindow();
}
