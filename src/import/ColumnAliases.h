#pragma once

#include <QStringList>
#include <QVector>

// Names a catalogue in another language gives a field: the field's column of
// Discs (or kRatingOrReview) and its names. The English names and the German
// names of one field are those of the field itself (discFields()).
struct ColumnAliases {
    QString column;
    QStringList names;
};

// A name that says "rating" without saying whose: the age rating or the
// user's own score, told apart by the column's values.
extern const QString kRatingOrReview;

// The names of every language the program speaks beside English.
const QVector<ColumnAliases>& columnAliases();
