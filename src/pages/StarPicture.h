#pragma once

#include <QPixmap>

// The star shown once for each point of the user review, drawn here rather than shipped.
QPixmap starPicture();
