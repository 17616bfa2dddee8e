/*
 * Opens the collection file first, then makes the current DVD over its database and covers folder.
 */
#include "Session.h"

#include "CurrencySymbol.h"

void Session::initDatabase() {
    collection.open(location.databaseFile);
    currentDisc = std::make_unique<CurrentDisc>(database, location.coversFolder);
}

QString Session::regionalCurrencySymbol() {
    return ::regionalCurrencySymbol();
}
