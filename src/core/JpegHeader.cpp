#include "JpegHeader.h"

#include <QVector>

namespace {
enum Marker : uchar {
    FrameBaseline = 0xC0,
    FrameExtended = 0xC1,
    FrameProgressive = 0xC2,
    HuffmanTables = 0xC4,
    StartOfScan = 0xDA,
    QuantTables = 0xDB,
    RestartInterval = 0xDD,
    FirstApp = 0xE0,
    LastApp = 0xEF,
    Comment = 0xFE,
};
constexpr int kMostDimension = 65500; // the decoder's own limit
constexpr int kMostSampling = 4;

// One marker segment: its marker and the bytes after its length.
struct Segment {
    uchar marker = 0;
    const uchar* data = nullptr;
    int size = 0;
};

int word(const uchar* at) {
    return (at[0] << 8) | at[1];
}

class SegmentReader {
public:
    explicit SegmentReader(const QByteArray& bytes)
        : m_bytes(reinterpret_cast<const uchar*>(bytes.constData())), m_size(int(bytes.size())) {}

    // The next segment; false at the end of the bytes or where no segment is.
    bool next(Segment& segment) {
        if (m_at + 4 > m_size || m_bytes[m_at] != 0xFF)
            return false;
        while (m_at + 4 <= m_size && m_bytes[m_at + 1] == 0xFF) // fill bytes
            ++m_at;
        segment.marker = m_bytes[m_at + 1];
        const int length = m_at + 4 <= m_size ? word(m_bytes + m_at + 2) : 0;
        if (length < 2 || m_at + 2 + length > m_size)
            return false;
        segment.data = m_bytes + m_at + 4;
        segment.size = length - 2;
        m_at += 2 + length;
        return true;
    }

private:
    const uchar* m_bytes;
    int m_size;
    int m_at = 2; // after the start-of-image marker
};

// The frame's component ids when the frame is one the reader takes.
bool readFrame(const Segment& segment, QVector<uchar>& components) {
    if (segment.size < 6)
        return false;
    const uchar* data = segment.data;
    const int height = word(data + 1);
    const int width = word(data + 3);
    const int count = data[5];
    if (data[0] != 8 || height == 0 || width == 0 || height > kMostDimension ||
        width > kMostDimension || (count != 1 && count != 3 && count != 4) ||
        segment.size != 6 + 3 * count)
        return false;
    for (int i = 0; i < count; ++i) {
        const uchar* component = data + 6 + 3 * i;
        const int horizontal = component[1] >> 4;
        const int vertical = component[1] & 0x0F;
        if (horizontal < 1 || horizontal > kMostSampling || vertical < 1 ||
            vertical > kMostSampling || component[2] > 3 || components.contains(component[0]))
            return false;
        components.append(component[0]);
    }
    return true;
}

bool huffmanTablesSound(const Segment& segment) {
    int at = 0;
    while (at < segment.size) {
        if (at + 17 > segment.size || (segment.data[at] >> 4) > 1 || (segment.data[at] & 0x0F) > 3)
            return false;
        int codes = 0;
        for (int i = 1; i <= 16; ++i)
            codes += segment.data[at + i];
        if (codes > 256)
            return false;
        at += 17 + codes;
    }
    return at == segment.size;
}

bool quantTablesSound(const Segment& segment) {
    int at = 0;
    while (at < segment.size) {
        const int precision = segment.data[at] >> 4;
        if (precision > 1 || (segment.data[at] & 0x0F) > 3)
            return false;
        at += 1 + (precision ? 128 : 64);
    }
    return at == segment.size;
}

bool scanSound(const Segment& segment, const QVector<uchar>& frame) {
    if (frame.isEmpty() || segment.size < 1)
        return false;
    const int count = segment.data[0];
    if (count < 1 || count > 4 || segment.size != 4 + 2 * count)
        return false;
    QVector<uchar> seen;
    for (int i = 0; i < count; ++i) {
        const uchar id = segment.data[1 + 2 * i];
        if (!frame.contains(id) || seen.contains(id))
            return false;
        seen.append(id);
    }
    return true;
}
} // namespace

bool jpegHeaderIsSound(const QByteArray& bytes) {
    if (bytes.size() < 4 || uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xD8)
        return false;
    SegmentReader reader(bytes);
    QVector<uchar> frame;
    Segment segment;
    while (reader.next(segment)) {
        const uchar marker = segment.marker;
        if (marker == FrameBaseline || marker == FrameExtended || marker == FrameProgressive) {
            if (!frame.isEmpty() || !readFrame(segment, frame))
                return false;
        } else if (marker == StartOfScan) {
            return scanSound(segment, frame);
        } else if (marker == HuffmanTables) {
            if (!huffmanTablesSound(segment))
                return false;
        } else if (marker == QuantTables) {
            if (!quantTablesSound(segment))
                return false;
        } else if (marker == RestartInterval) {
            if (segment.size != 2)
                return false;
        } else if (!(marker >= FirstApp && marker <= LastApp) && marker != Comment) {
            return false; // any other marker: the reader decides
        }
    }
    return false;
}
