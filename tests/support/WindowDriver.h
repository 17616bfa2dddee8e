#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <memory>

class DiscTree;
struct TreeNode;
class MainWindow;

// Drives the main window as a user does: finds controls by name, clicks at
// their place through the window (so the focus rules apply), types.
namespace WindowDriver {

// The window of the program started on the program folder, shown; the test
// ends at once when it does not open.
std::unique_ptr<MainWindow> openWindow(const QString& programFolder);

template <typename T> T* control(QWidget* window, const QString& scenarioName) {
    T* found = window->findChild<T*>(scenarioName);
    if (!found)
        qFatal("no control named %s", qPrintable(scenarioName));
    return found;
}

// A left click delivered to the top-level window at the widget's position.
void click(QWidget* widget, QPoint point = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton);
void clickTreeNode(DiscTree* tree, TreeNode* node, Qt::MouseButton button = Qt::LeftButton);
void clickTab(MainWindow& window, int index);
// A click on the node of the DVD with this id, in whatever view is shown.
void clickDisc(MainWindow& window, qint32 id);
void typeInto(QWidget* editor, const QString& shownText, bool replace = true);
QStringList nodeTexts(DiscTree* tree); // positions 1..Count in creation order

} // namespace WindowDriver
