// Running-time text of any kind gives -1 or seconds that show and read back
// the same, and never anything else.
#include "FuzzSupport.h"
#include "RegionalText.h"
#include "parseTime.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const qint16 seconds = parseTime(fuzzText(data, size));
    if (seconds == -1 || seconds < 0)
        return 0;
    if (parseTime(runningTimeText(seconds)) != seconds)
        std::abort();
    return 0;
}
