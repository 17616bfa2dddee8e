// Stored picture bytes of any kind are shown or left empty, never a crash.
#include "CoverPicture.h"
#include "FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage image = decodeCoverPicture(bytes);
    if (image.width() > kCoverAreaSize.width() || image.height() > kCoverAreaSize.height())
        std::abort();
    return 0;
}
