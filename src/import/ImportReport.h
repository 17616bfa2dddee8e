#pragma once

#include "ImportWriter.h"

// "1 DVD imported." or "12 DVDs imported."
QString importedCountText(int imported);

// The report of an import as plain text: the file, how many DVDs were
// imported and each skipped row with its line and reason.
QString importReportText(const ImportResult& result, const QString& sourcePath);
