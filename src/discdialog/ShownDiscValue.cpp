/*
 * Turns a field's value into the text the pages show, choosing the form by the kind that discField
 * gives for the column's name. Lookup fields are resolved by id against regionRows; any kind not
 * listed is shown as the value's plain string.
 */
#include "ShownDiscValue.h"

#include "DiscColumns.h"
#include "RegionalText.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString text(const char* source) { return QCoreApplication::translate("ShownDiscValue", source); }

QString lookupName(qint32 id, const QVector<LookupRow>& rows) {
    // An id of 0 shows as empty, and an id missing from the rows shows as "(unknown 7)" for id 7.
    if (id == 0)
        return QString();
    for (const LookupRow& row : rows)
        if (row.id == id)
            return row.name;
    return text("(unknown %1)").arg(id);
}

QString discFormatName(int format) {
    static const char* const names[] = {"Dual Layer", "Dual-Sided", "Flipper"};
    // Formats 1 to 3 pick a name translated in the MainWindow context, so 2 gives "Dual-Sided"; 0
    // or any other number gives empty text.
    return format >= 1 && format <= 3 ? QCoreApplication::translate("MainWindow", names[format - 1])
                                      : QString();
}

} // namespace

QString shownDiscValue(const DiscColumn& column, const QVariant& value,
                       const QVector<LookupRow>& regionRows) {
    switch (discField(column.name)->kind) {
    case FieldKind::Flag:
        return value.toBool() ? text("Yes") : text("No");
    case FieldKind::VideoSystem:
        return value.toBool() ? QStringLiteral("NTSC") : QStringLiteral("PAL");
    case FieldKind::Ratio:
        // A ratio of 0 shows as empty; any other ratio keeps 4 significant digits, so 1.7778 shows
        // as "1.778".
        return value.toDouble() == 0 ? QString() : QLocale().toString(value.toDouble(), 'g', 4);
    case FieldKind::RunningTime:
        return runningTimeText(qint16(value.toInt()));
    case FieldKind::Lookup:
        return lookupName(value.toInt(), regionRows);
    case FieldKind::DiscFormat:
        return discFormatName(value.toInt());
    default:
        return value.toString();
    }
}
