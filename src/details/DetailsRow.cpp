#include "DetailsRow.h"

#include "RegionalText.h"

#include <QLocale>

bool DetailsRow::isSet(DetailsColumn column) const {
    return isTextColumn(column) ? !text(column).isEmpty() : number(column) != 0;
}

const QString& DetailsRow::text(DetailsColumn column) const {
    static const QString none;
    switch (column) {
    case DetailsColumn::Title:
        return title;
    case DetailsColumn::Genre:
        return genre;
    case DetailsColumn::Director:
        return director;
    case DetailsColumn::Rating:
        return rating;
    case DetailsColumn::Region:
        return region;
    case DetailsColumn::CurrentLocation:
        return location;
    default:
        return none;
    }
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

QString DetailsRow::shown(DetailsColumn column) const {
    if (isTextColumn(column))
        return text(column);
    if (!isSet(column))
        return QString();
    switch (column) {
    case DetailsColumn::Year:
        return yearText(movieYear);
    case DetailsColumn::RunningTime:
        return runningTimeText(runningTime);
    case DetailsColumn::Review:
        return QString(qMin<int>(review, 5), QChar(0x2605));
    case DetailsColumn::Cost:
        return costText(cost, QLocale::system().currencySymbol(QLocale::CurrencySymbol));
    case DetailsColumn::DatePurchased:
        return dateText(datePurchased);
    default:
        return QString();
    }
}
