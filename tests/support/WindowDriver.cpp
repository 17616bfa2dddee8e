/*
 * Sends real mouse and key events to a shown main window so that the program reacts as it would to
 * a user. Every click goes through click(), which activates the top-level window, maps the widget
 * point into it and then processes pending events. Tree and tab clicks first turn a node or tab
 * into a point inside its widget.
 */
#include "WindowDriver.h"

#include "DiscTree.h"
#include "StartUp.h"
#include "MainWindow.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QWindow>

namespace WindowDriver {

void click(QWidget* widget, QPoint point, Qt::MouseButton button) {
    // QPoint(-1,-1) is the default and stands for the widget's centre.
    if (point == QPoint(-1, -1))
        point = widget->rect().center();
    QWidget* top = widget->window();
    top->activateWindow();
    const QPoint inWindow = widget->mapTo(top, point);
    QTest::mouseClick(top->windowHandle(), button, Qt::NoModifier, inWindow);
    // Handles whatever the click posted before the caller checks the result.
    QCoreApplication::processEvents();
}

void clickTreeNode(DiscTree* tree, TreeNode* node, Qt::MouseButton button) {
    const QModelIndex index = tree->discModel().indexOf(node);
    tree->scrollTo(index);
    const QRect rect = tree->visualRect(index);
    click(tree->viewport(), rect.center(), button);
}

std::unique_ptr<MainWindow> openWindow(const QString& programFolder) {
    std::unique_ptr<MainWindow> window = startProgram(programFolder);
    if (!window)
        qFatal("the window did not open");
    window->show();
    return window;
}

void clickTab(MainWindow& window, int index) {
    auto* tabs = control<QTabBar>(&window, QStringLiteral("tabMain"));
    click(tabs, tabs->tabRect(index).center());
}

void clickDisc(MainWindow& window, qint32 id) {
    DiscTree* tree = window.controls().tree;
    TreeNode* node = tree->nodes().find(QStringLiteral("Node_%1").arg(id));
    if (!node)
        qFatal("no tree node for DVD %d", id);
    clickTreeNode(tree, node);
}

void typeInto(QWidget* editor, const QString& text, bool replace) {
    if (replace)
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setFocus();
            line->selectAll();
        }
    QTest::keyClicks(editor, text);
}

QStringList nodeTexts(DiscTree* tree) {
    QStringList texts;
    // Tree nodes are numbered from 1, so the loop runs from 1 to count inclusive.
    for (int i = 1; i <= tree->nodes().count(); ++i)
        texts << tree->nodes().item(i)->text;
    return texts;
}

} // namespace WindowDriver
