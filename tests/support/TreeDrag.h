#pragma once

#include "DiscTree.h"
#include "MainWindow.h"

#include <QApplication>
#include <QMimeData>
#include <QTest>

// Drags a DVD's node onto a category node of the window's tree with the
// mouse: pressed and moved on the DVD, then entered, moved and dropped on
// the category.
inline void dragDiscToCategory(MainWindow& window, qint32 id, const QString& category) {
    DiscTree* tree = window.controls().tree;
    TreeNode* dragged = tree->nodes().find(QStringLiteral("Node_%1").arg(id));
    TreeNode* target = tree->nodes().find(category);
    QVERIFY(dragged && target);
    auto pointOf = [tree](const TreeNode* node) {
        const QModelIndex index = tree->discModel().indexOf(node);
        tree->scrollTo(index);
        return tree->visualRect(index).center();
    };
    const QPoint from = tree->viewport()->mapTo(&window, pointOf(dragged));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(window.windowHandle(), from + QPoint(0, 3));
    QMimeData data;
    data.setData(kDiscNodeMimeType, QByteArray());
    const QPoint to = pointOf(target);
    QDragEnterEvent enter(to, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &enter);
    QDragMoveEvent move(to, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &move);
    QDropEvent drop(to, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &drop);
}
