// Date and year texts: what is accepted shows and reads back as the same date.
#include "FuzzSupport.h"
#include "RegionalText.h"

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
    if (const auto date = dateTextValue(typedText, locale)) {
        if (dateTextValue(dateText(*date, locale), locale) != date)
            std::abort();
    }
    if (const auto year = yearTextValue(typedText, locale)) {
        if (yearTextValue(yearText(*year), locale) != year)
            std::abort();
    }
    return 0;
}
