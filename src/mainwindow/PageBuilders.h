#pragma once

class QWidget;
struct frmMainControls;

// Each makes one part of the main window, names its controls and registers them.
void buildSortAndTree(frmMainControls& c, QWidget* window);
void buildTabStrip(frmMainControls& c, QWidget* window);
void buildGeneralPage(frmMainControls& c, QWidget* window);
void buildCoverPage(frmMainControls& c, QWidget* window);
void buildAudioVideoPage(frmMainControls& c, QWidget* window);
void buildFeaturesPage(frmMainControls& c, QWidget* window);

// A label and the editor it names: the editor's accessible name is the caption.
class QLabel;
void labelEditor(QLabel* label, QWidget* editor);
