#pragma once

#include "ExportSource.h"
#include "Exporter.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

// One export of the File menu: its item's objectName, text and shortcut,
// the title of its save dialog, and the writer it makes from the source.
struct ExportFormat {
    QString objectName;
    QString menuText;
    QKeySequence shortcut;
    QString dialogTitle;
    std::function<std::unique_ptr<Exporter>(const ExportSource&)> makeExporter;
};

// Every export, in the order of the menu. A new format is its Exporter and
// one entry here.
QList<ExportFormat> exportFormats();
