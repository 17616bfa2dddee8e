// The tree's part in a drag of a DVD node: press, move, drag over and drop.
#include "DiscTree.h"

#include "Guarded.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

// Only the left button selects and opens a node; a press of any other button
// leaves the selection where it is. A press on a node's expand arrow opens or
// closes it without selecting it.
void DiscTree::mousePressEvent(QMouseEvent* event) {
    runGuarded([&] {
        const QPoint point = event->position().toPoint();
        // Reset on every press, so the flag from an earlier press never carries over.
        m_clickedOnPress = false;
        // Other buttons skip the base handler, which would otherwise move the current item and the
        // selection; listeners still get mousePressed.
        if (event->button() != Qt::LeftButton) {
            event->accept();
            emit mousePressed(event->button(), point);
            return;
        }
        // A press below the last node keeps the selection as it is.
        if (!indexAt(point).isValid()) {
            event->accept();
            emit mousePressed(event->button(), point);
            return;
        }
        // The base handler runs first: on an expand arrow it opens or closes the node, and
        // elsewhere it sets the current item.
        QTreeView::mousePressEvent(event);
        // On the arrow no node is taken, so that press neither selects nor raises nodeClicked.
        TreeNode* node = isOnExpandArrow(point) ? nullptr : nodeAt(point);
        m_clickedOnPress = node != nullptr;
        if (m_clickedOnPress) {
            setSelectedNode(node);
            emit nodeClicked();
        }
        emit mousePressed(event->button(), point);
    });
}

void DiscTree::mouseReleaseEvent(QMouseEvent* event) {
    runGuarded([&] {
        if (event->button() != Qt::LeftButton) {
            event->accept();
            return;
        }
        QTreeView::mouseReleaseEvent(event);
    });
}

void DiscTree::mouseDoubleClickEvent(QMouseEvent* event) {
    runGuarded([&] {
        if (event->button() != Qt::LeftButton) {
            event->accept();
            return;
        }
        QTreeView::mouseDoubleClickEvent(event);
    });
}

bool DiscTree::isOnExpandArrow(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    // Only a node with children has an arrow. It is drawn in the indentation to the left of the
    // item's rectangle, so any point left of visualRect counts as on it.
    return index.isValid() && m_model.hasChildren(index) && point.x() < visualRect(index).x();
}

void DiscTree::mouseMoveEvent(QMouseEvent* event) {
    runGuarded([&] {
        // Moves with a button held never move the selection.
        if (event->buttons() == Qt::NoButton)
            QTreeView::mouseMoveEvent(event);
        // Raised for every move, with or without a button held, so listeners also see the moves
        // the base handler was not given.
        emit mouseMoved(event->buttons(), event->position().toPoint());
    });
}

QPixmap DiscTree::dragImage(const TreeNode* node) const {
    const QIcon icon = m_model.data(m_model.indexOf(node), Qt::DecorationRole).value<QIcon>();
    const QFontMetrics metrics = fontMetrics();
    // The picture is 20 pixels for the icon column, plus the text's advance, plus 4 spare. Its
    // height is at least 18: with a font 14 high the picture is 18 high and the icon sits at y 1.
    QPixmap picture(20 + metrics.horizontalAdvance(node->text) + 4, qMax(18, metrics.height() + 2));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    icon.paint(&painter, QRect(1, (picture.height() - 16) / 2, 16, 16));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(picture.rect().adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     node->text);
    return picture;
}

void DiscTree::dragNode(const TreeNode* node) {
    auto* data = new QMimeData;
    // The mime data carries the node's key, which TreeNodes::find turns back into the node.
    data->setData(kDiscNodeMimeType, node->key().toUtf8());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(dragImage(node));
    // exec runs its own event loop and returns only when the drag ends, dropped or cancelled.
    drag->exec(Qt::MoveAction);
}

void DiscTree::dragEnterEvent(QDragEnterEvent* event) {
    runGuarded([&] {
        // Only drags of tree nodes are taken; an ignored enter means no move or drop events follow
        // for that drag.
        if (event->mimeData()->hasFormat(kDiscNodeMimeType))
            event->acceptProposedAction();
        else
            event->ignore();
    });
}

void DiscTree::dragMoveEvent(QDragMoveEvent* event) {
    runGuarded([&] {
        // The view only reports the point; choosing a target and moving the node is left to
        // whoever handles draggedOver and droppedAt.
        emit draggedOver(event->position().toPoint());
        event->acceptProposedAction();
    });
}

void DiscTree::dropEvent(QDropEvent* event) {
    runGuarded([&] {
        emit droppedAt(event->position().toPoint());
        event->acceptProposedAction();
    });
}

void DiscTree::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const {
    // The tint is painted before the base draws the row, so text and icon stay on top; an alpha of
    // 90 out of 255 keeps it light.
    if (m_dropHighlight && DiscTreeModel::nodeAt(index) == m_dropHighlight) {
        QColor colour = palette().color(QPalette::Highlight);
        colour.setAlpha(90);
        painter->fillRect(option.rect, colour);
    }
    QTreeView::drawRow(painter, option, index);
}
