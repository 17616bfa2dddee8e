#pragma once

#include "ImportValueType.h"
#include "ValueConversion.h"

#include <QStringList>
#include <QVariantList>
#include <QVector>

// A name reduced for comparing: letters and digits alone, case folded,
// accents removed ("Date Purchased", "date_purchased" and "DATE PURCHASED"
// give the same key, "Café" and "cafe" too).
QString matchKey(const QString& name);

// The column of Discs a catalogue's column name stands for: its own name,
// the window's caption or a usual exported name, in English or in a
// language the program is translated into (discFields(), ColumnAliases.cpp,
// the translated captions), with or without a unit in brackets
// ("Price (€)"). kRatingOrReview for a name that says "rating" alone; empty
// when none.
QString matchDiscColumn(const QString& sourceColumn);

// For every source column, the column of Discs its name fills, or empty
// ("Rating" alone too). A column of Discs is filled from the first source
// column that names it.
QStringList matchDiscColumns(const QStringList& sourceColumns);

// A source column with the values of its first rows.
struct ColumnSample {
    QString name;
    ImportValueType type = ImportValueType::Text;
    QVariantList values;
};

// For every source column, the column of Discs it fills, or empty: by its
// name first; a "rating" by its values (numbers are the user's review, names
// of the age ratings the age rating); a column whose name says nothing by
// its type and values (see ContentMatching.h). Each column of Discs is
// filled once, names before values, the first column first.
QStringList matchColumns(const QVector<ColumnSample>& columns, const ConversionContext& context);
