#pragma once

class QWidget;
struct frmMainControls;

// Each makes one part of the main window, names its controls and registers them.
void buildSortAndTree(frmMainControls& c, QWidget* window);
void buildTabStrip(frmMainControls& c, QWidget* window);
