#include "ColumnMatching.h"

#include "DiscFields.h"

#include <QHash>

QString matchKey(const QString& name) {
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.isLetterOrNumber())
            key += c.toCaseFolded();
    return key;
}

namespace {
const QHash<QString, QString>& columnsByKey() {
    static const QHash<QString, QString> columns = [] {
        QHash<QString, QString> byKey;
        for (const DiscField& field : discFields()) {
            byKey.insert(matchKey(field.column), field.column);
            for (const QString& name : field.names)
                byKey.insert(matchKey(name), field.column);
        }
        return byKey;
    }();
    return columns;
}
} // namespace

QString matchDiscColumn(const QString& sourceColumn) {
    return columnsByKey().value(matchKey(sourceColumn));
}

QStringList matchDiscColumns(const QStringList& sourceColumns) {
    QStringList matched;
    for (const QString& source : sourceColumns) {
        const QString column = matchDiscColumn(source);
        matched.append(matched.contains(column) ? QString() : column);
    }
    return matched;
}
