#pragma once

#include <QString>

struct WindowControls;

// The name the window gives a DVD column ("Studio", "Genre", "Subtitles:
// English"), by which an undo step is named; the column itself for one
// the window does not show.
QString fieldCaption(const WindowControls& controls, const QString& column);
