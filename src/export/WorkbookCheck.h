#pragma once

#include <QString>

// Why a workbook just written is not whole; empty when it is. libxlsxwriter
// writes a sheet through temporary files whose writes it does not check, so
// a disk filling up meanwhile can leave a sheet cut short inside a zip that
// is itself sound. Every part is unpacked again: it must give the size the
// zip records, and an XML part must end with its root element's end tag.
QString workbookProblem(const QString& path);
