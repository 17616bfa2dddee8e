/*
 * Converts one record's values for the Discs columns they are mapped to. Each value comes out with
 * its stored value or the reason it is refused.
 */
#include "ImportPreview.h"

QVector<const DiscField*> mappedFields(const QStringList& mapping) {
    QVector<const DiscField*> fields;
    fields.reserve(mapping.size());
    for (const QString& column : mapping)
        fields.append(discField(column));
    return fields;
}

QVector<PreviewCell> previewRow(const QVariantList& values, const QVector<ImportValueType>& types,
                                const QStringList& mapping, const ConversionContext& context) {
    // Looks up the fields anew on each call.
    return previewRow(values, types, mappedFields(mapping), context);
}

QVector<PreviewCell> previewRow(const QVariantList& values, const QVector<ImportValueType>& types,
                                const QVector<const DiscField*>& fields,
                                const ConversionContext& context) {
    QVector<PreviewCell> cells;
    cells.reserve(qMin(fields.size(), values.size()));
    // Stops at the shorter of the mapping and the record. Unmapped columns give no cell, so cells
    // are not indexed by source column.
    for (int i = 0; i < fields.size() && i < values.size(); ++i) {
        const DiscField* field = fields.at(i);
        if (!field)
            continue;
        // A column without a known type is read as text.
        const ImportValueType type = i < types.size() ? types.at(i) : ImportValueType::Text;
        cells.append({field->column, convertValue(*field, values.at(i), type, context)});
    }
    return cells;
}
