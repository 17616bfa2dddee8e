#pragma once

#include "StatsWindow.h"

#include <QObject>
#include <QPointer>

class MainWindow;
class QAction;

// View > Statistics...: opens the statistics window beside the main window
// (or brings the open one forward), and shows in the main window the DVDs of
// a bar or row chosen there through the find box.
class StatsCommand : public QObject {
    Q_OBJECT
public:
    explicit StatsCommand(MainWindow& window);

    QAction* action() const { return m_action; }
    StatsWindow* statsWindow() const { return m_stats; }
    void open();
    // Another collection: the open window shows its figures.
    void collectionOpened();

private:
    void showFound(const QString& findText);

    MainWindow& m_window;
    QAction* m_action = nullptr;
    QPointer<StatsWindow> m_stats;
};
