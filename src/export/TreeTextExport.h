#pragma once

#include "ExportResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

enum class TreeExportLayout { Unknown, Text, Html };

// The layout a file name asks for by its ending, letter case included:
// ".txt" for text, ".htm" or ".html" for a web page.
TreeExportLayout treeExportLayout(const QString& path);

// One line per text. UTF-8, each line ended by CR LF.
QByteArray textLayout(const QStringList& texts);
// A minimal page, one text per line ended by "<br>"; markup characters and
// everything beyond ASCII are written as character references.
QByteArray htmlLayout(const QStringList& texts);

// Writes the texts in the layout the file's ending asks for. A name with
// none of the three endings writes nothing and says which are understood.
ExportResult exportTreeTexts(const QStringList& texts, const QString& path);
