#pragma once

#include <QString>

// The user's currency symbol from the regional settings; empty when none is set.
QString regionalCurrencySymbol();
