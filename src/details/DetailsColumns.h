#pragma once

#include <QString>

struct DiscField;

// The columns of the details view, in their first order: the fields of
// discFields() with a Details position, each named here for the code.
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

// The field the column shows.
const DiscField& detailsField(DetailsColumn column);
QString detailsColumnCaption(DetailsColumn column);
// Texts sort in the title order; the others are numbers.
bool isTextColumn(DetailsColumn column);
