#include "ImportPreview.h"

QVector<PreviewCell> previewRow(const QVariantList& values, const QVector<ImportValueType>& types,
                                const QStringList& mapping, const ConversionContext& context) {
    QVector<PreviewCell> cells;
    for (int i = 0; i < mapping.size() && i < values.size(); ++i) {
        const DiscField* field = discField(mapping.at(i));
        if (!field)
            continue;
        const ImportValueType type = i < types.size() ? types.at(i) : ImportValueType::Text;
        cells.append({field->column, convertValue(*field, values.at(i), type, context)});
    }
    return cells;
}
