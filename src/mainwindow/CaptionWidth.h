#pragma once

class QWidget;

// The width a window needs for its title bar to show the whole window title:
// the title in bold, as window managers draw it, beside the window's icon
// and its buttons.
int captionWidth(const QWidget& window);
