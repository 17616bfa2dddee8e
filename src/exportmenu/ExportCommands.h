#pragma once

#include "ExportSource.h"

#include <QList>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;

// The items of the exports (exportFormats()) at the end of the menu, with
// their objectNames, texts and shortcuts. Each asks for the path of its
// file, writes it with the busy pointer showing, tells what went wrong or
// what to know, and opens the written file. The source is asked for when
// an export starts.
QList<QAction*> addExportItems(QMenu* menu, std::function<ExportSource()> source);

// Prints the lines on the default printer with the busy pointer showing, and
// tells why when it could not.
void printShownLines(const QStringList& lines);
