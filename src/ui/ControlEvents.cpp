/*
 * Checks the option and emits clicked(true), running its click handlers too.
 */
#include "ControlEvents.h"

#include <QRadioButton>

void selectOptionFromCode(QRadioButton* option) {
    option->setChecked(true);
    emit option->clicked(true);
}
