#pragma once

class QHeaderView;

// What the details view remembers between runs, with the window's other
// settings: whether it or the tree is shown, where the pages stand, its columns' order, sizes and
// hidden ones, and the column it is sorted by.
namespace DetailsSettings {

bool detailsChosen();
void saveChoice(bool details);
// Whether the pages stand below the table rather than beside it.
bool pagesBelowChosen();
void savePagesBelow(bool below);
void restoreHeader(QHeaderView& header);
void saveHeader(const QHeaderView& header);

} // namespace DetailsSettings
