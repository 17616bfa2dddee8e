/*
 * Records where each Discs field's cell sits in converted rows. follow() compares a row's column
 * names with the last ones seen and rebuilds the field-to-cell table only when they differ; cell()
 * then looks up through that table.
 */
#include "CellLayout.h"

#include "DiscColumns.h"

void CellLayout::follow(const ImportRow& row) {
    if (sameColumns(row))
        return;
    const QVector<DiscField>& fields = discFields();
    m_columns.clear();
    // Every field starts at -1, so a field that no cell names stays without a cell.
    m_cellOfField.fill(-1, fields.size());
    for (int place = 0; place < row.cells.size(); ++place) {
        const QString& column = row.cells.at(place).column;
        m_columns.append(column);
        for (int field = 0; field < fields.size(); ++field)
            if (fields.at(field).column == column && m_cellOfField.at(field) < 0)
                m_cellOfField[field] = place;
    }
}

// The columns are usually the very strings of discFields(), shared, so most
// checks end at comparing their addresses.
bool CellLayout::sameColumns(const ImportRow& row) const {
    // An empty table means no row has been followed yet, so it is rebuilt.
    if (row.cells.size() != m_columns.size() || m_cellOfField.isEmpty())
        return false;
    for (int place = 0; place < m_columns.size(); ++place) {
        const QString& column = row.cells.at(place).column;
        const QString& known = m_columns.at(place);
        if (column.constData() != known.constData() && column != known)
            return false;
    }
    return true;
}
