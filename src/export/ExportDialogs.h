#pragma once

#include <QString>

// The save dialogs of the two exports. Each gives the chosen path, or an
// empty text when the user cancelled.

// "Save As" with a text and a web-page entry; a name typed without any
// ending takes the ending of the entry picked.
QString askTreeExportPath();

// A new spreadsheet file, "DVD Collection.xlsx" unless the user names
// another; a name typed without any ending gets ".xlsx".
QString askSpreadsheetPath();
