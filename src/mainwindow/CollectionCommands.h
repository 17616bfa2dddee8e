#pragma once

#include "RecentCollections.h"

#include <QObject>
#include <array>

class PathLabel;
class QAction;
class QMenu;
class MainWindow;

// The File menu's Open Collection, New Collection and recent collections,
// and the open collection's path in the status bar.
class CollectionCommands : public QObject {
    Q_OBJECT
public:
    CollectionCommands(MainWindow& window, QMenu* fileMenu);

    // Shows the open collection's file and puts it first in the recent list.
    void showOpenCollection(const QString& file);

private:
    void addOpenAndNew(QMenu* fileMenu);
    void addRecentItems(QMenu* fileMenu);
    void refreshRecentItems();
    void chooseCollectionToOpen();
    void chooseNewCollection();
    void openRecentCollection(int index);
    QString askNewCollectionFile();
    void switchTo(const QString& file);

    MainWindow& m_window;
    PathLabel* m_collectionFileLabel = nullptr;
    QAction* m_recentSeparator = nullptr;
    std::array<QAction*, RecentCollections::kMaximum> m_recentItems{};
};
