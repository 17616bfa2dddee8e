#pragma once

#include "DetailsColumns.h"

#include <QString>

// One DVD as the details view shows it. Numbers and dates are kept as
// stored; 0 (and an empty text) means "not set".
struct DetailsRow {
    qint32 id = 0;
    QString title;
    QString genre;
    QString director;
    QString rating;
    QString region;
    QString location;
    double movieYear = 0;
    qint16 runningTime = 0; // seconds
    quint8 review = 0;      // stars, 0 to 5
    qint64 cost = 0;        // ten-thousandths
    double datePurchased = 0;

    bool isSet(DetailsColumn column) const;
    // The text of a text column; empty for the others.
    const QString& text(DetailsColumn column) const;
    // The value a number column sorts by.
    double number(DetailsColumn column) const;
    // What the cell shows, in the regional settings.
    QString shown(DetailsColumn column) const;
};
