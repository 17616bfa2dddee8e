#include "OlePicture.h"

#include <QtEndian>

namespace {
const QByteArray kJpegStart("\xFF\xD8\xFF");
const QByteArray kPngStart("\x89PNG\r\n\x1A\n");
const QByteArray kBitmapStart("BM");

uchar byteAt(const QByteArray& data, qsizetype i) {
    return uchar(data.at(i));
}

quint32 readBigEndian32(const QByteArray& data, qsizetype i) {
    return qFromBigEndian<quint32>(data.constData() + i);
}

// Skips the entropy-coded data after a start of scan: up to the next marker
// that is neither a stuffed FF 00 nor a restart marker.
qsizetype endOfScan(const QByteArray& data, qsizetype pos) {
    while (pos + 1 < data.size()) {
        const uchar next = byteAt(data, pos + 1);
        if (byteAt(data, pos) == 0xFF && next != 0x00 && !(next >= 0xD0 && next <= 0xD7))
            return pos;
        ++pos;
    }
    return -1;
}

// Walks the JPEG's segments, so that the end marker of an embedded
// thumbnail is not taken for the picture's own.
qsizetype jpegLength(const QByteArray& data, qsizetype start) {
    qsizetype pos = start + 2;
    while (pos + 1 < data.size()) {
        if (byteAt(data, pos) != 0xFF)
            return -1;
        const uchar marker = byteAt(data, pos + 1);
        if (marker == 0xFF) { // fill byte
            ++pos;
        } else if (marker == 0xD9) {
            return pos + 2 - start;
        } else if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            pos += 2;
        } else {
            if (pos + 3 >= data.size())
                return -1;
            pos += 2 + (byteAt(data, pos + 2) << 8 | byteAt(data, pos + 3));
            if (marker == 0xDA && (pos = endOfScan(data, pos)) < 0)
                return -1;
        }
    }
    return -1;
}

qsizetype pngLength(const QByteArray& data, qsizetype start) {
    qsizetype pos = start + kPngStart.size();
    while (pos + 8 <= data.size()) {
        const qsizetype chunkLength = readBigEndian32(data, pos);
        const bool last = data.mid(pos + 4, 4) == "IEND";
        pos += 12 + chunkLength;
        if (last)
            return pos <= data.size() ? pos - start : -1;
    }
    return -1;
}

// A bitmap's header gives its size; its reserved words are zero, which
// tells a real header from the letters "BM" in a file name.
qsizetype bitmapLength(const QByteArray& data, qsizetype start) {
    if (start + 26 > data.size())
        return -1;
    const qsizetype size = qFromLittleEndian<quint32>(data.constData() + start + 2);
    const quint32 reserved = qFromLittleEndian<quint32>(data.constData() + start + 6);
    const qsizetype pixels = qFromLittleEndian<quint32>(data.constData() + start + 10);
    if (reserved != 0 || size < 26 || pixels >= size || start + size > data.size())
        return -1;
    return size;
}

struct Candidate {
    const QByteArray& signature;
    qsizetype (*length)(const QByteArray&, qsizetype);
};
} // namespace

QByteArray pictureFromOle(const QByteArray& value) {
    const Candidate candidates[] = {
        {kJpegStart, jpegLength}, {kPngStart, pngLength}, {kBitmapStart, bitmapLength}};
    // The first place any picture starts and is whole.
    for (qsizetype pos = 0; pos < value.size(); ++pos) {
        for (const Candidate& candidate : candidates) {
            if (byteAt(value, pos) != uchar(candidate.signature.at(0)) ||
                !QByteArrayView(value).sliced(pos).startsWith(candidate.signature))
                continue;
            const qsizetype length = candidate.length(value, pos);
            if (length > 0)
                return value.mid(pos, length);
        }
    }
    return QByteArray();
}
