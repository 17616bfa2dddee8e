#pragma once

#include <QList>
#include <QObject>

class Collection;
class DetailsModel;
class DetailsTable;
class QMenu;
class QAction;
class QLabel;
class QStackedWidget;
class MainWindow;

// The details view: a table of every DVD in the tree's place when View >
// Details is chosen, with the pages beside it or below it (the window's
// splitter turned), the sort options disabled, and during a find a line that
// counts the DVDs found or says that none is. Choosing a row opens its DVD as a click on its node
// does, and the table's selection follows the tree's, so both always mark
// the one open DVD. The rows are read when the view is first shown after a
// collection was opened, and then kept current one DVD at a time.
class DetailsView : public QObject {
    Q_OBJECT
public:
    explicit DetailsView(MainWindow& window);

    DetailsModel& model() { return *m_model; }
    bool isShown() const;
    // The rows follow the collection's announcements.
    void listenTo(Collection& collection);
    // The rows are read anew: at once when shown, else when next shown.
    void collectionOpened();
    // The DVD was added, changed, moved or deleted.
    void discChanged(qint32 id);

private:
    void addViewMenu();
    void addArrangementItems(QMenu* view);
    void arrange();
    void showCount();
    void rememberHeader();
    void placeInWindow();
    void showView(bool details);
    void ensureLoaded();
    void rowChosen();
    void followTree();
    void treeRebuilt();
    qint32 chosenID() const;

    MainWindow& m_window;
    DetailsModel* m_model;
    DetailsTable* m_table;
    QStackedWidget* m_stack = nullptr;
    QAction* m_treeAction = nullptr;
    QAction* m_detailsAction = nullptr;
    QAction* m_besideAction = nullptr;
    QAction* m_belowAction = nullptr;
    QLabel* m_count = nullptr;
    QList<QAction*> m_tableMenus; // View > Sort By, Columns, Pages: only with the table shown
    qint64 m_loadedVersion = 0;   // the file's data version the rows were read at
    bool m_stale = true;
    bool m_following = false;
};
