/*
 * Sets which window controls are enabled, and empties the DVD fields.
 */
#pragma once

struct WindowControls;

void enableAllControls(WindowControls& controls);
void setNewDiscState(WindowControls& controls);
void setBrowseState(WindowControls& controls);
void clearFields(WindowControls& controls);
