#include "DetailsColumns.h"

#include <QCoreApplication>

namespace {
const char* const kCaptions[kDetailsColumnCount] = {
    QT_TRANSLATE_NOOP("DetailsColumns", "Title"),
    QT_TRANSLATE_NOOP("DetailsColumns", "Year"),
    QT_TRANSLATE_NOOP("DetailsColumns", "Genre"),
    QT_TRANSLATE_NOOP("DetailsColumns", "Director"),
    QT_TRANSLATE_NOOP("DetailsColumns", "Running Time"),
    QT_TRANSLATE_NOOP("DetailsColumns", "Rating"),
    QT_TRANSLATE_NOOP("DetailsColumns", "Region"),
    QT_TRANSLATE_NOOP("DetailsColumns", "Review"),
    QT_TRANSLATE_NOOP("DetailsColumns", "Cost"),
    QT_TRANSLATE_NOOP("DetailsColumns", "Date Purchased"),
    QT_TRANSLATE_NOOP("DetailsColumns", "Current Location"),
};
} // namespace

QString detailsColumnCaption(DetailsColumn column) {
    return QCoreApplication::translate("DetailsColumns", kCaptions[int(column)]);
}

bool isTextColumn(DetailsColumn column) {
    switch (column) {
    case DetailsColumn::Title:
    case DetailsColumn::Genre:
    case DetailsColumn::Director:
    case DetailsColumn::Rating:
    case DetailsColumn::Region:
    case DetailsColumn::CurrentLocation:
        return true;
    default:
        return false;
    }
}
