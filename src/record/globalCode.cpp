#include "globalCode.h"

#include <QLocale>

void globalCode::initDatabase() {
    database.openConnection(location.databaseFile);
    database.upgradeSchema();
    currentDVD = std::make_unique<clsDVD>(database, location.coversFolder);
}

// The user's currency symbol from the regional settings; empty when none is set.
QString globalCode::GetRegionalCurrencySymbol() {
    try {
        return QLocale::system().currencySymbol(QLocale::CurrencySymbol);
    } catch (...) {
        return QStringLiteral("$");
    }
}
