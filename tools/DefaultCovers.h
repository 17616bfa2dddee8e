#pragma once

#include <QString>

// Draws a plain default cover picture with a caption and saves it as JPEG.
bool writeDefaultCover(const QString& pathText, const QString& captionText);
