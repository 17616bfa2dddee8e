/*
 * Gives an undo step its name for a DVD column: the field's spoken name when the column has a
 * caption, otherwise the column text itself.
 */
#include "UndoCaptions.h"

#include "DiscColumns.h"

QString fieldCaption(const WindowControls&, const QString& column) {
    const DiscField* field = discField(column);
    return field && field->caption ? fieldSpokenName(*field) : column;
}
