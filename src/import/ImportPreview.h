#pragma once

#include "ValueConversion.h"

#include <QStringList>

// One mapped value of a row as it will be stored, or why it cannot be.
struct PreviewCell {
    QString column; // the Discs column
    ConvertedValue value;
    // The stored value as the window shows it; for a value that is refused
    // or not in its list, the reason.
    QString text() const { return value.ok() ? value.text : value.reason; }
};

// The row's values converted for each mapped column: mapping holds, for
// each source column, the Discs column it fills or nothing; types the
// source columns' value types (all text for a CSV file).
QVector<PreviewCell> previewRow(const QVariantList& values, const QVector<ImportValueType>& types,
                                const QStringList& mapping, const ConversionContext& context);
// The same with the mapping's fields already found (see mappedFields), for many rows.
QVector<PreviewCell> previewRow(const QVariantList& values, const QVector<ImportValueType>& types,
                                const QVector<const DiscField*>& fields,
                                const ConversionContext& context);
// The field each source column fills, null for none.
QVector<const DiscField*> mappedFields(const QStringList& mapping);
