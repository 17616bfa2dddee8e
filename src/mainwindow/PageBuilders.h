#pragma once

class QWidget;
struct WindowControls;

// Each makes one part of the main window, names its controls and registers them.
void buildSortAndTree(WindowControls& c, QWidget* window);
void buildTabStrip(WindowControls& c, QWidget* window);
