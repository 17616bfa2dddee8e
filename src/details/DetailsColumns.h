#pragma once

#include <QString>

// The columns of the details view, in their first order.
enum class DetailsColumn {
    Title,
    Year,
    Genre,
    Director,
    RunningTime,
    Rating,
    Region,
    Review,
    Cost,
    DatePurchased,
    CurrentLocation,
};
inline constexpr int kDetailsColumnCount = 11;

QString detailsColumnCaption(DetailsColumn column);
// Texts sort in the title order; the others are numbers.
bool isTextColumn(DetailsColumn column);
