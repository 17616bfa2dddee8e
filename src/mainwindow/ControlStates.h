#pragma once

struct frmMainControls;

void enableAllControls(frmMainControls& controls);
void setNewDVDState(frmMainControls& controls);
void setBrowseState(frmMainControls& controls);
void clearFields(frmMainControls& controls);
