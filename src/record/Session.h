#pragma once

#include "Clock.h"
#include "Collection.h"
#include "CollectionLocation.h"
#include "CurrentDisc.h"

#include <QString>
#include <QVector>
#include <memory>

// What the detail pages hold: nothing, the entry of a new DVD's title, or
// a stored DVD whose edits are written as they are made.
enum class EditMode { None, NewEntry, Editing };

// The state of one open collection: the collection (its connection, its
// store and the announcements of its changes), the current DVD, the edit
// mode and the ids behind the five lookup lists.
// Element k (from 1) of an id list belongs to item k - 1 of its list.
class Session {
public:
    explicit Session(const CollectionLocation& location) : location(location) {}

    void initDatabase();
    static QString regionalCurrencySymbol();

    CollectionLocation location;
    Collection collection;
    Clock clock;
    CollectionDatabase& database = collection.database();
    std::unique_ptr<CurrentDisc> currentDisc;
    EditMode editMode = EditMode::None;

    QVector<qint32> genreIds{0}, regionIds{0}, ratingIds{0}, caseTypeIds{0}, currentLocationIds{0};
    qint16 genreCount = 0, regionCount = 0, ratingCount = 0, caseTypeCount = 0,
           currentLocationCount = 0;
};
