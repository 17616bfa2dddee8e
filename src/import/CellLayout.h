#pragma once

#include "ImportRows.h"

// Where each column of Discs sits among a converted row's cells. The rows
// of one import have the same columns in the same order, so the places are
// found once and the next rows are only checked against them.
class CellLayout {
public:
    // Follows the row's columns, finding the places anew when they differ.
    void follow(const ImportRow& row);
    // The row's cell of the field at fieldIndex in discFields(); null when
    // the row has none. The row must have been followed.
    const PreviewCell* cell(const ImportRow& row, int fieldIndex) const {
        const int place = m_cellOfField.value(fieldIndex, -1);
        return place < 0 ? nullptr : &row.cells.at(place);
    }

private:
    bool sameColumns(const ImportRow& row) const;

    QStringList m_columns;      // the cells' columns in the row's order
    QVector<int> m_cellOfField; // by field index; -1: no cell
};
