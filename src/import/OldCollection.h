#pragma once

#include "LookupMatching.h"
#include "ReelboxLayout.h"

#include <QVariant>
#include <memory>

// A collection in the older Access layout, read table by table: the rows of
// its lookup tables with their ids, and its DVDs one at a time.
class OldCollectionReader {
public:
    virtual ~OldCollectionReader() = default;
    virtual QVector<LookupEntry> lookupRows(const ReelboxLookupTable& table) = 0;
    // The columns of Discs, in the order next() gives their values.
    virtual QStringList discColumns() const = 0;
    // The next DVD; false at the end and on an error (errorString() set).
    virtual bool nextDisc(QVariantList& values) = 0;
    virtual QString errorString() const = 0;
};

// The older collection in the Access file at the path; null when the file
// is no Access database or not of that layout.
std::unique_ptr<OldCollectionReader> openOldCollection(const QString& path);
