/*
 * Finds, for each details column, the discFields() entry whose detailsPosition equals the column's
 * number, and takes the caption and kind from it.
 */
#include "DetailsColumns.h"

#include "DiscColumns.h"

#include <QCoreApplication>

const DiscField& detailsField(DetailsColumn column) {
    for (const DiscField& field : discFields())
        if (field.detailsPosition == int(column))
            return field;
    // Each column value must have a matching field.
    Q_UNREACHABLE();
}

QString detailsColumnCaption(DetailsColumn column) {
    return QCoreApplication::translate("DetailsColumns", detailsField(column).detailsCaption);
}

bool isTextColumn(DetailsColumn column) {
    switch (detailsField(column).kind) {
    case FieldKind::Title:
    case FieldKind::Text:
    case FieldKind::Lookup:
        return true;
    default:
        return false;
    }
}
