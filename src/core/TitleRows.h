#pragma once

#include <QStringList>
#include <vector>

class Connection;
struct DiscColumn;

// The DVDs a tree lists: id, title and, in a grouped view, the category id.
// The rows of one title that stand together share one entry of the titles.
struct TitleRows {
    std::vector<qint32> ids;
    std::vector<qint32> titleOf; // per row, its place in titles
    QStringList titles;
    std::vector<qint64> categories; // empty in a flat view

    int count() const { return int(ids.size()); }
    const QString& title(int row) const { return titles.at(titleOf[size_t(row)]); }
};

// With no category: every DVD in the order of their titles in the user's
// language. With one (lngGenre, lngRegion or lngRating): by category id, and
// within one category by title and id as the file compares them. Ties always
// fall to the id, so the order never depends on how the engine reads.
TitleRows readTitleRows(Connection& connection, const DiscColumn* category);

// The category column a view's word names ("Genre": lngGenre), none for "".
const DiscColumn* categoryColumn(const QString& categoryWord);
