/*
 * Configures a read-only table view with single-row selection and sorting by header. Its mouse
 * handlers let only a left press select: a press records its position, a release over another row
 * is moved back to the press point, and moves with a button held never reach the view. A right
 * click on the header builds a fresh menu from fillColumnMenu each time, and the column and sort
 * items act directly on the header.
 */
#include "DetailsTable.h"

#include "Guarded.h"
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

DetailsTable::DetailsTable(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("lvwDetails"));
    setAccessibleName(tr("Details"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves focus out of the table instead of from cell to cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(false);
    setSortingEnabled(true);
    setFocusPolicy(Qt::StrongFocus);
    // Every row is one line high: the view then lays out a large collection
    // without measuring its rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Six pixels over the font's height: with a 16-pixel font, rows are 22 pixels high.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this,
            guarded(this, &DetailsTable::showHeaderMenu));
}

void DetailsTable::mousePressEvent(QMouseEvent* event) {
    runGuarded([&] {
        // Other buttons are accepted without being passed on, so the view never selects on them.
        if (event->button() != Qt::LeftButton) {
            event->accept();
            return;
        }
        // Kept in widget coordinates for mouseReleaseEvent to compare.
        m_leftPressAt = event->position();
        QTableView::mousePressEvent(event);
    });
}

// A press on the selected row and its release over another would select
// that one: the release is taken where the press was.
void DetailsTable::mouseReleaseEvent(QMouseEvent* event) {
    runGuarded([&] {
        if (event->button() != Qt::LeftButton ||
            indexAt(event->position().toPoint()).row() == indexAt(m_leftPressAt.toPoint()).row()) {
            QTableView::mouseReleaseEvent(event);
            return;
        }
        // The replacement release keeps the original's scene and global positions, buttons and
        // modifiers, and only moves the local point back to the press.
        QMouseEvent atPress(event->type(), m_leftPressAt, event->scenePosition(),
                            event->globalPosition(), event->button(), event->buttons(),
                            event->modifiers());
        QTableView::mouseReleaseEvent(&atPress);
    });
}

void DetailsTable::mouseMoveEvent(QMouseEvent* event) {
    runGuarded([&] {
        // Any held button swallows the move, so dragging never extends or moves the selection;
        // moves with no button held pass through.
        if (event->buttons() != Qt::NoButton) {
            event->accept();
            return;
        }
        QTableView::mouseMoveEvent(event);
    });
}

void DetailsTable::mouseDoubleClickEvent(QMouseEvent* event) {
    runGuarded([&] {
        if (event->button() != Qt::LeftButton) {
            event->accept();
            return;
        }
        QTableView::mouseDoubleClickEvent(event);
    });
}

void DetailsTable::fillColumnMenu(QMenu* menu) {
    QHeaderView* header = horizontalHeader();
    // Example: with 5 columns and 4 hidden, shown is 1, so the last visible column's item is
    // disabled while the hidden ones stay enabled.
    const int shown = header->count() - header->hiddenSectionCount();
    for (int column = 0; column < header->count(); ++column) {
        QAction* action = menu->addAction(model()->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(!header->isSectionHidden(column));
        action->setEnabled(header->isSectionHidden(column) || shown > 1);
        // The connection belongs to the header, so it ends if the header is destroyed.
        connect(action, &QAction::toggled, header, guarded([header, column](bool checked) {
                    header->setSectionHidden(column, !checked);
                }));
    }
}

void DetailsTable::fillSortMenu(QMenu* menu) {
    QHeaderView* header = horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        QAction* action = menu->addAction(model()->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(header->sortIndicatorSection() == column);
        connect(action, &QAction::triggered, header, guarded([header, column] {
                    // Example: sorted by column 2 ascending, choosing 2 gives descending; choosing
                    // 2 again gives ascending, and choosing another column always starts
                    // ascending.
                    const bool reverse = header->sortIndicatorSection() == column &&
                                         header->sortIndicatorOrder() == Qt::AscendingOrder;
                    // With sorting enabled, the view re-sorts when the indicator changes, just as
                    // a header click does.
                    header->setSortIndicator(column,
                                             reverse ? Qt::DescendingOrder : Qt::AscendingOrder);
                }));
    }
}

void DetailsTable::showHeaderMenu(const QPoint& point) {
    // The menu lives on the stack: exec blocks until it closes, and the menu and its actions are
    // then destroyed.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuDetailsColumns"));
    fillColumnMenu(&menu);
    // The point arrives in the header viewport's coordinates and is mapped to the screen for exec.
    menu.exec(horizontalHeader()->viewport()->mapToGlobal(point));
}
