/*
 * Asks the system locale for its currency symbol; an exception gives "$".
 */
#include "CurrencySymbol.h"

#include <QLocale>

QString regionalCurrencySymbol() {
    try {
        return QLocale::system().currencySymbol(QLocale::CurrencySymbol);
    } catch (...) {
        return QStringLiteral("$");
    }
}
