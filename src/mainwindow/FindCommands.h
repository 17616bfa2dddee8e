#pragma once

#include "FindFilter.h"
#include "TreeRows.h"
#include "fillTree.h"

#include <QObject>
#include <QPointer>

class Collection;
class FindBox;
class QAction;
class QWidget;
class MainWindow;

// Find as you type: the find box above the tree, Ctrl+F, and the tree
// built anew with only the DVDs found as the text changes.
class FindCommands : public QObject {
    Q_OBJECT
public:
    explicit FindCommands(MainWindow& window);
    ~FindCommands() override;

    FindFilter& filter() { return m_filter; }
    // Edit > Find (Ctrl+F).
    QAction* action() const { return m_action; }
    // The filter a build of the tree takes: none while no find is active.
    TreeFilter treeFilter() const;
    // The box's text, as if typed.
    void setText(const QString& text);
    // Another collection: the find starts empty.
    void collectionOpened(Collection& collection);

private:
    void placeBox();
    void findNow();
    void leaveBox();
    void openFirstFound();
    void showFound();
    void noteFocus(QWidget* old, QWidget* now);

    MainWindow& m_window;
    FindFilter m_filter;
    TreeRows m_rows; // held while a find text is typed
    QPointer<FindBox> m_box;
    QAction* m_action = nullptr;
    QPointer<QWidget> m_returnTo;
};
