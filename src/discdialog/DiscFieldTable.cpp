/*
 * Shows a disc's proposed field values in three read-only columns, and gives back the ticked rows.
 * show() keeps the proposals in m_fields in row order, so chosen() pairs row i with m_fields[i];
 * each call to show() replaces both the rows and the stored proposals.
 */
#include "DiscFieldTable.h"

#include <QHeaderView>

DiscFieldTable::DiscFieldTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("tblDiscFields"));
    setAccessibleName(tr("Fields read from the disc"));
    setColumnCount(3);
    setHorizontalHeaderLabels({tr("Field"), tr("On the DVD"), tr("On the disc")});
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
}

void DiscFieldTable::show(const QVector<DvdFieldProposal>& fields, const ReadDiscContext& context) {
    m_fields = fields;
    setRowCount(int(fields.size()));
    for (int row = 0; row < fields.size(); ++row) {
        const DvdFieldProposal& field = fields[row];
        auto* name = new QTableWidgetItem(context.caption(*field.column));
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Every row gets a check state from its proposal's ticked flag, but the user can toggle it
        // only on rows whose values differ.
        if (field.differs())
            flags |= Qt::ItemIsUserCheckable;
        name->setFlags(flags);
        name->setCheckState(field.ticked ? Qt::Checked : Qt::Unchecked);
        setItem(row, 0, name);
        setItem(row, 1, new QTableWidgetItem(context.valueText(*field.column, field.current)));
        setItem(row, 2, new QTableWidgetItem(context.valueText(*field.column, field.read)));
        for (int column = 1; column < 3; ++column)
            item(row, column)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Rows whose two values match are drawn in the disabled text colour across all three
        // columns.
        if (!field.differs())
            for (int column = 0; column < 3; ++column)
                item(row, column)->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
    }
}

QVector<DvdFieldProposal> DiscFieldTable::chosen() const {
    QVector<DvdFieldProposal> result;
    for (int row = 0; row < m_fields.size(); ++row)
        if (item(row, 0)->checkState() == Qt::Checked && m_fields[row].differs())
            result << m_fields[row];
    return result;
}
