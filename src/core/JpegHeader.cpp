#include "JpegHeader.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {
// libjpeg reports a fault by calling error_exit, which must not return:
// it jumps back to the check, which then answers false.
struct QuietErrors {
    jpeg_error_mgr manager;
    std::jmp_buf failed;
    bool warned = false;
};

[[noreturn]] void stopReading(j_common_ptr info) {
    std::longjmp(reinterpret_cast<QuietErrors*>(info->err)->failed, 1);
}

// Level -1 is a warning about damaged data; the others are traces.
void noteMessage(j_common_ptr info, int level) {
    if (level < 0)
        reinterpret_cast<QuietErrors*>(info->err)->warned = true;
}

bool soundFrame(const jpeg_decompress_struct& info) {
    const int components = info.num_components;
    return info.image_width > 0 && info.image_height > 0 && info.data_precision == 8 &&
           (components == 1 || components == 3 || components == 4);
}

// Reads the markers up to the first scan, checking each, without decoding.
bool headerReads(jpeg_decompress_struct& info, const QByteArray& bytes) {
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    return jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && soundFrame(info);
}
} // namespace

bool jpegHeaderIsSound(const QByteArray& bytes, QSize* declaredSize) {
    jpeg_decompress_struct info;
    QuietErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = stopReading;
    errors.manager.emit_message = noteMessage;
    jpeg_create_decompress(&info);
    volatile bool sound = false;
    if (setjmp(errors.failed) == 0)
        sound = headerReads(info, bytes) && !errors.warned;
    if (sound && declaredSize)
        *declaredSize = QSize(int(info.image_width), int(info.image_height));
    jpeg_destroy_decompress(&info);
    return sound;
}
