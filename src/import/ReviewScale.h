#pragma once

#include "ImportValueType.h"

#include <QLocale>
#include <QVariantList>
#include <optional>

// A user's scores come on scales of their own: 1 to 5, 0 to 10, percent.
// The review stores 0 to 5 stars.

// The top of the scale a review column's numbers use, from the largest of
// them: 5 (0 to 5, 1 to 5), 10 or 100. None when a value is not a number
// from 0 to 100 or there is no value.
std::optional<int> reviewScaleOf(const QVariantList& values, ImportValueType type,
                                 const QLocale& locale);

// A score out of the scale's top as 0 to 5 stars, halves up; none when it
// is outside 0 to the top.
std::optional<int> scaledReview(double score, int scale);
