#pragma once

#include "DetailsRow.h"

#include <Qt>
#include <vector>

// The order of the details' rows by one column: set values first, texts in
// the order the tree gives titles and numbers as numbers, ascending or
// descending; unset values last in both directions; ties by title, then id.
struct DetailsSort {
    DetailsColumn column = DetailsColumn::Title;
    Qt::SortOrder order = Qt::AscendingOrder;
};

// Puts the positions (indices into rows) in the order.
void sortRows(const std::vector<DetailsRow>& rows, std::vector<int>& positions, DetailsSort sort);
// The same order for two rows: true when a comes before b.
bool rowComesBefore(const DetailsRow& a, const DetailsRow& b, DetailsSort sort);
