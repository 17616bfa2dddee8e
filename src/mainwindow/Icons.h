#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>

// The pictures of the main window, drawn here rather than shipped.
QHash<QString, QIcon> treeImageList(); // keys "Disc", "Closed", "Open"
QIcon reelboxIcon();
