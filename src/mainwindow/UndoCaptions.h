#pragma once

#include <QString>

struct frmMainControls;

// The caption the window shows for a DVD column ("Studio", "Genre"), by
// which an undo step is named.
QString fieldCaption(const frmMainControls& controls, const QString& column);
