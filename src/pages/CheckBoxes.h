#pragma once

#include "PageControls.h"

#include <QString>

class QCheckBox;
class QGroupBox;

// A check box of a frame, captioned as its text with the ampersand shown.
QCheckBox* check(ControlRegistry& registry, QGroupBox* frame, const char* name,
                 const QString& caption);
