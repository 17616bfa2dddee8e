#pragma once

class QRadioButton;

// Selects an option button from code and raises its click, as a user's click would.
void selectOptionFromCode(QRadioButton* option);
