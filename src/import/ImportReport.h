#pragma once

#include "ImportWriter.h"

// "1 DVD imported." or "12 DVDs imported."
QString importedCountText(int imported);

// "1 value could not be read and was left empty." or the count of them.
QString leftEmptyCountText(int count);
// One value left empty or noted: "Line 4, Cost: '9.99.9' is not an amount of money."
QString remarkText(const ValueRemark& remark);

// The report of an import as plain text: the file, how many DVDs were
// imported, each skipped row with its line and reason, each value left
// empty and each value noted (the genres left out) with its line and column.
QString importReportText(const ImportResult& result, const QString& sourcePath);
