#pragma once

#include "DetailsColumns.h"

#include <QHash>
#include <QString>

// The names of the lookup lists the details view shows, by id.
struct DetailsNames {
    QHash<qint32, QString> genres, ratings, regions, locations;

    // The list a column shows; null for the columns that show no list.
    const QHash<qint32, QString>* list(DetailsColumn column) const;
};

// One DVD as the details view shows it. Numbers and dates are kept as
// stored, lookups by id; 0 (and an empty text) means "not set".
struct DetailsRow {
    qint32 id = 0;
    QString title;
    QString director;
    qint32 genre = 0, rating = 0, region = 0, location = 0;
    double movieYear = 0;
    qint16 runningTime = 0; // seconds
    quint8 review = 0;      // stars, 0 to 5
    qint64 cost = 0;        // ten-thousandths
    double datePurchased = 0;

    // The id a lookup column shows; 0 for the other columns.
    qint32 lookupID(DetailsColumn column) const;
    bool isSet(DetailsColumn column, const DetailsNames& names) const;
    // The text of a text column; empty for the others.
    QString text(DetailsColumn column, const DetailsNames& names) const;
    // The value a number column sorts by.
    double number(DetailsColumn column) const;
    // What the cell shows, in the regional settings.
    QString shown(DetailsColumn column, const DetailsNames& names) const;
};
