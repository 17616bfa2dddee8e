/*
 * Finds the scale a review column's numbers use and turns one score on such a scale into 0 to 5
 * stars. reviewScaleOf runs over a whole column first, and its result is the scale that
 * scaledReview is given for each value.
 */
#include "ReviewScale.h"

#include "TextValues.h"
#include "ValueFormats.h"

#include <algorithm>
#include <cmath>

namespace {
// The scales are tried from smallest to largest, and the last one is also the highest score a
// column may hold.
constexpr int kScales[] = {5, 10, 100};

std::optional<double> numberOf(const QVariant& value, ImportValueType type, const QLocale& locale) {
    switch (type) {
    case ImportValueType::Integer:
    case ImportValueType::Double:
        return value.toDouble();
    case ImportValueType::Currency:
        // Currency values come in ten-thousandths, so 45000 reads as 4.5.
        return value.toLongLong() / 10000.0;
    case ImportValueType::Text:
        return importedNumber(value.toString(), regionalFormats(locale));
    default:
        return std::nullopt;
    }
}
} // namespace

std::optional<int> reviewScaleOf(const QVariantList& values, ImportValueType type,
                                 const QLocale& locale) {
    // top starts below every accepted score, so a column of only blanks stays at -1 and has no
    // scale. For example, values 3, 7.5 and "" give a top of 7.5 and a scale of 10.
    double top = -1;
    for (const QVariant& value : values) {
        if (value.isNull() || value.toString().trimmed().isEmpty())
            continue;
        const auto number = numberOf(value, type, locale);
        if (!number || *number < 0 || *number > kScales[2])
            return std::nullopt;
        top = std::max(top, *number);
    }
    if (top < 0)
        return std::nullopt;
    for (int scale : kScales)
        if (top <= scale)
            return scale;
    return std::nullopt;
}

std::optional<int> scaledReview(double score, int scale) {
    if (!std::isfinite(score) || score < 0 || scale <= 0 || score > scale)
        return std::nullopt;
    // The result is five times the score over the scale, with halves rounded up: 7 of 10 gives
    // 3.5, plus 0.5, floored to 4, and 6 of 10 gives 3.
    return int(std::floor(score * 5 / scale + 0.5));
}
