#pragma once

#include <QString>

struct WindowControls;

// The caption the window shows for a DVD column ("Studio", "Genre"), by
// which an undo step is named.
QString fieldCaption(const WindowControls& controls, const QString& column);
