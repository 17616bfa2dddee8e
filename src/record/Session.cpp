#include "Session.h"

#include "CurrencySymbol.h"

void Session::initDatabase() {
    database.openConnection(location.databaseFile);
    database.upgradeSchema();
    currentDisc = std::make_unique<CurrentDisc>(database, location.coversFolder);
}

QString Session::regionalCurrencySymbol() {
    return ::regionalCurrencySymbol();
}
