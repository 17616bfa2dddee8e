#include "Session.h"

#include <QLocale>

void Session::initDatabase() {
    collection.open(location.databaseFile);
    currentDisc = std::make_unique<CurrentDisc>(database, location.coversFolder);
}

// The user's currency symbol from the regional settings; empty when none is set.
QString Session::regionalCurrencySymbol() {
    try {
        return QLocale::system().currencySymbol(QLocale::CurrencySymbol);
    } catch (...) {
        return QStringLiteral("$");
    }
}
