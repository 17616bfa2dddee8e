#pragma once

#include <QStringList>

// The mapping of the Discs table of an older Reelbox collection: each column
// fills the column of the same name, and a column the collection does not
// have is skipped (empty).
QStringList wholeCollectionMapping(const QStringList& columns);
