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

// Each row's place in the title order, by position (equal for titles that
// collate equal); ranks made for more rows than the positions still order them.
std::vector<int> titleRanks(const std::vector<DetailsRow>& rows, const std::vector<int>& positions);
// Puts the positions (indices into rows) in the order, with the title ranks made.
void sortRows(const std::vector<DetailsRow>& rows, const DetailsNames& names,
              std::vector<int>& positions, DetailsSort sort, const std::vector<int>& titleRanks);
// The same order for two rows: true when a comes before b.
bool rowComesBefore(const DetailsRow& a, const DetailsRow& b, DetailsSort sort,
                    const DetailsNames& names);
