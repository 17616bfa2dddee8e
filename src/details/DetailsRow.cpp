/*
 * Answers, for each column, what a DVD row holds in the details view. Lookup columns go through
 * their id to the name lists, text columns give strings, and number columns give doubles for
 * sorting. shown turns either kind into cell text. isSet and shown both rest on text and number,
 * so a column must be handled by one of them to count as set.
 */
#include "DetailsRow.h"

#include "RegionalText.h"

#include <QLocale>

const QHash<qint32, QString>* DetailsNames::list(DetailsColumn column) const {
    switch (column) {
    case DetailsColumn::Genre:
        return &genres;
    case DetailsColumn::Rating:
        return &ratings;
    case DetailsColumn::Region:
        return &regions;
    case DetailsColumn::CurrentLocation:
        return &locations;
    default:
        return nullptr;
    }
}

qint32 DetailsRow::lookupID(DetailsColumn column) const {
    switch (column) {
    case DetailsColumn::Genre:
        return genre;
    case DetailsColumn::Rating:
        return rating;
    case DetailsColumn::Region:
        return region;
    case DetailsColumn::CurrentLocation:
        return location;
    default:
        return 0;
    }
}

// A lookup id with no name in its list gives empty text and so counts as unset, just as an empty
// title does. A number column is unset only at exactly 0.
bool DetailsRow::isSet(DetailsColumn column, const DetailsNames& names) const {
    return isTextColumn(column) ? !text(column, names).isEmpty() : number(column) != 0;
}

QString DetailsRow::text(DetailsColumn column, const DetailsNames& names) const {
    if (column == DetailsColumn::Title)
        return title;
    if (column == DetailsColumn::Director)
        return director;
    const QHash<qint32, QString>* list = names.list(column);
    return list ? list->value(lookupID(column)) : QString();
}

double DetailsRow::number(DetailsColumn column) const {
    switch (column) {
    case DetailsColumn::Year:
        return movieYear;
    case DetailsColumn::RunningTime:
        return runningTime;
    case DetailsColumn::Review:
        return review;
    case DetailsColumn::Cost:
        return double(cost);
    case DetailsColumn::DatePurchased:
        return datePurchased;
    default:
        return 0;
    }
}

QString DetailsRow::shown(DetailsColumn column, const DetailsNames& names) const {
    if (isTextColumn(column))
        return text(column, names);
    if (!isSet(column, names))
        return QString();
    switch (column) {
    case DetailsColumn::Year:
        return yearText(movieYear);
    case DetailsColumn::RunningTime:
        return runningTimeText(runningTime);
    case DetailsColumn::Review:
        // The review repeats one character per star, capped at 5: a stored 7 shows five.
        return QString(qMin<int>(review, 5), QChar(0x2605));
    case DetailsColumn::Cost:
        return costText(cost, QLocale::system().currencySymbol(QLocale::CurrencySymbol));
    case DetailsColumn::DatePurchased:
        return dateText(datePurchased);
    default:
        return QString();
    }
}
