#pragma once

class QHeaderView;

// What the details view remembers between runs, with the window's other
// settings: whether it or the tree is shown, its columns' order, sizes and
// hidden ones, and the column it is sorted by.
namespace DetailsSettings {

bool detailsChosen();
void saveChoice(bool details);
void restoreHeader(QHeaderView& header);
void saveHeader(const QHeaderView& header);

} // namespace DetailsSettings
