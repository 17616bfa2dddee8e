#pragma once

#include "CollectionDatabase.h"
#include "CollectionLocation.h"
#include "clsDVD.h"

#include <QString>
#include <QVector>
#include <memory>

// What the detail pages hold: nothing, the entry of a new DVD's title, or
// a stored DVD whose edits are written as they are made.
enum class EditMode { None, NewEntry, Editing };

// The state of one open collection: the connection and its store, the
// current DVD, the edit mode and the ids behind the five lookup lists.
// Element k (from 1) of an id list belongs to item k - 1 of its list.
class globalCode {
public:
    explicit globalCode(const CollectionLocation& location) : location(location) {}

    void initDatabase();
    static QString GetRegionalCurrencySymbol();

    CollectionLocation location;
    CollectionDatabase database;
    std::unique_ptr<clsDVD> objCurrentDVD;
    EditMode editMode = EditMode::None;

    QVector<qint32> lngGenreIDs{0}, lngRegionIDs{0}, lngRatingIDs{0}, lngCaseTypeIDs{0},
        lngCurrentLocationIDs{0};
    qint16 intGenreCount = 0, intRegionCount = 0, intRatingCount = 0, intCaseTypeCount = 0,
           intCurrentLocationCount = 0;
};
