#pragma once

#include <QTableView>

class QMenu;

// The details view's table: one DVD a row, the columns sortable by a click
// on their header, movable and resizable, and hidden or shown from the
// header's context menu. As in the tree, only a left press or the keyboard
// changes the selection: other buttons, and moves with a button held, leave
// it as it was.
class DetailsTable : public QTableView {
    Q_OBJECT
public:
    explicit DetailsTable(QWidget* parent = nullptr);

    // One checkable item a column, to show or hide it; the last column shown
    // cannot be hidden.
    void fillColumnMenu(QMenu* menu);
    // One item a column, to sort by it as a click on its header does: the
    // column sorted by is checked, and choosing it again reverses the order.
    void fillSortMenu(QMenu* menu);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showHeaderMenu(const QPoint& point);

    QPointF m_leftPressAt;
};
