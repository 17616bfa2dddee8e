/*
 * Keeps each source column's name when discField finds it, else an empty entry, which skips it.
 */
#include "WholeCollectionMapping.h"

#include "DiscColumns.h"

QStringList wholeCollectionMapping(const QStringList& columns) {
    QStringList mapping;
    for (const QString& column : columns)
        mapping.append(discField(column) ? column : QString());
    return mapping;
}
