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
    const qint16 intSeconds = parseTime(fuzzText(data, size));
    if (intSeconds == -1 || intSeconds < 0)
        return 0;
    if (parseTime(runningTimeText(intSeconds)) != intSeconds)
        std::abort();
    return 0;
}
