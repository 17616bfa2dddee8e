// Numeric text: anything accepted is finite, and money reads back what it shows.
#include "FuzzSupport.h"
#include "RegionalText.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const QLocale& locale = fuzzLocale(data[0]);
    const QString typedText = fuzzText(data + 1, size - 1);
    // An accepted infinity or NaN aborts, which the fuzzer records as a crash.
    if (const auto value = numericTextValue(typedText, locale); value && !std::isfinite(*value))
        std::abort();
    if (const auto money = moneyTextValue(typedText, locale)) {
        // Money is shown with the locale's own currency symbol and must read back exactly equal.
        const QString shownText = costText(*money, locale.currencySymbol(QLocale::CurrencySymbol), locale);
        if (moneyTextValue(shownText, locale) != money)
            std::abort();
    }
    if (const auto ratio = numericTextValue(typedText, locale)) {
        const auto again = numericTextValue(ratioText(*ratio, locale), locale);
        // A shown ratio may lose its last digits, so a relative error up to 1e-14 is allowed. For
        // 2.5, the read-back must lie within 2.5e-14; zero must read back exactly.
        if (!again || std::fabs(*again - *ratio) > std::fabs(*ratio) * 1e-14)
            std::abort();
    }
    return 0;
}
