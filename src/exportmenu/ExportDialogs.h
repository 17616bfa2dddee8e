#pragma once

#include <QString>

class Exporter;

// The save dialog of an export: the exporter's file types, the first one
// offered first, and its proposed file name. A name typed without any ending
// takes the first ending of the file type picked. Gives the chosen path, or
// an empty text when the user cancelled.
QString askExportPath(const Exporter& exporter, const QString& title);
