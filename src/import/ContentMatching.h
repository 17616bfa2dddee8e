#pragma once

#include "ColumnMatching.h"

#include <QSet>

// Matching a source column by what it holds, where its name says nothing.
// Only the non-empty values count; a column without any matches nothing.

// A column named "Rating" alone: the age rating when its values are names
// of the collection's age ratings (and not all numbers up to 10), the user
// review when they are scores (numbers from 0 to 100, "4/5", stars), the
// age rating when some are age ratings, else nothing.
QString ratingOrReview(const ColumnSample& column, const ConversionContext& context);

// The field a column's type and values stand for, among those not taken:
// a picture (Access pictures, picture file names), money (an Access
// currency, amounts with a currency symbol), dates (years alone are the
// film's year, other dates the purchase date), running times (h:mm,
// "117 min"), reviews ("4/5", stars), names already in one of the
// collection's lists, long texts (the summary), and the first other text
// column as the title. Plain numbers and yes/no columns say too little.
QString columnByContent(const ColumnSample& column, const ConversionContext& context,
                        const QSet<QString>& taken);
