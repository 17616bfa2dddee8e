#pragma once

#include "ExportResult.h"

#include <QStringList>

class QPrinter;

// Prints each text as one line on the system's default printer, pages as
// needed, and ends the job after the last line, also when there is none.
// No printer installed is a message, not a failure.
ExportResult printDiscList(const QStringList& texts);

// The same lines on a printer already chosen.
ExportResult printLines(const QStringList& texts, QPrinter& printer);
