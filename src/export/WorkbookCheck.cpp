/*
 * Reopens a just-written xlsx file and checks that it is whole by walking the zip's central
 * directory and unpacking every part again. readParts reads the end record and the directory into
 * Part entries. partIsWhole unpacks each part through unpack, either stored or deflated by
 * inflateFrom. Unpacked keeps only the size and the first and last bytes, so no whole part is held
 * in memory. The size is then compared with the directory's, and XML parts must end with their
 * root element's end tag. The first failure returns one general message.
 */
#include "WorkbookCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <zlib.h>

namespace {
// The context of this file's texts in the translations.
struct WorkbookCheckText {
    Q_DECLARE_TR_FUNCTIONS(WorkbookCheck)
};

constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kLocalHeader = 0x04034b50;
// In the zip format a 32-bit size of all ones means the real size is kept in a Zip64 extra field.
constexpr quint32 kZip64Size = 0xFFFFFFFF;
// readParts looks for the end record at exactly this distance from the end of the file, that is, a
// record with no comment after it.
constexpr int kEndRecordSize = 22;
constexpr qint64 kChunk = 64 * 1024;
// How many of each unpacked part's leading and trailing bytes are kept for the XML check.
constexpr qsizetype kEdgeBytes = 512;

// Reads width bytes from at as a little-endian number, so the bytes 0x34 0x12 with width 2 give
// 0x1234. The caller must make sure at + width bytes exist.
quint32 le(const QByteArray& bytes, qsizetype at, int width) {
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | uchar(bytes.at(at + i));
    return value;
}

// One central-directory entry: its name, compression method, packed and unpacked sizes, and where
// its local header starts.
struct Part {
    QString name;
    quint32 method = 0;
    quint32 packedSize = 0;
    quint32 size = 0;
    quint32 headerOffset = 0;
};

// What a part unpacks to: its size, and its first and last bytes.
struct Unpacked {
    quint64 size = 0;
    QByteArray head;
    QByteArray tail;

    // Called once per chunk, in order. head fills up to 512 bytes, and tail keeps the last 512
    // bytes seen. A chunk of 512 or more replaces tail outright. A shorter chunk is appended and
    // trimmed: a tail of 500 plus 100 new bytes keeps the last 512 of those 600.
    void take(const char* data, qsizetype count) {
        size += quint64(count);
        if (head.size() < kEdgeBytes)
            head += QByteArray(data, qMin(count, kEdgeBytes - head.size()));
        if (count >= kEdgeBytes)
            tail = QByteArray(data + count - kEdgeBytes, kEdgeBytes);
        else
            tail = (tail + QByteArray(data, count)).right(kEdgeBytes);
    }
};

QString damaged() {
    return WorkbookCheckText::tr("the written file is incomplete");
}

bool readParts(QFile& file, QList<Part>& parts) {
    const qint64 size = file.size();
    if (size < kEndRecordSize || !file.seek(size - kEndRecordSize))
        return false;
    const QByteArray end = file.read(kEndRecordSize);
    if (end.size() != kEndRecordSize || le(end, 0, 4) != kEndOfDirectory)
        return false;
    // Offsets in the end record: the total entry count is at 10, the directory size at 12 and the
    // directory's start at 16.
    const quint32 count = le(end, 10, 2);
    const quint32 directorySize = le(end, 12, 4);
    if (!file.seek(le(end, 16, 4)))
        return false;
    const QByteArray directory = file.read(directorySize);
    qsizetype at = 0;
    for (quint32 i = 0; i < count; ++i) {
        // 46 bytes is the fixed part of a directory entry. The name, extra field and comment
        // follow it, with their lengths at 28, 30 and 32, and the advance below skips all three. A
        // short directory read fails this bounds check.
        if (at + 46 > directory.size() || le(directory, at, 4) != kDirectoryEntry)
            return false;
        const quint32 nameLength = le(directory, at + 28, 2);
        // Fields of the entry: the method is at 10, the packed size at 20, the unpacked size at 24
        // and the local header's offset at 42.
        parts.append({QString::fromUtf8(directory.mid(at + 46, nameLength)),
                      le(directory, at + 10, 2), le(directory, at + 20, 4),
                      le(directory, at + 24, 4), le(directory, at + 42, 4)});
        at += 46 + nameLength + le(directory, at + 30, 2) + le(directory, at + 32, 2);
    }
    return true;
}

bool inflateFrom(QFile& file, quint32 packedSize, Unpacked& out) {
    z_stream stream{};
    // Negative window bits select raw deflate with no zlib header, which is how zip stores its
    // data.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    QByteArray unpacked(kChunk, Qt::Uninitialized);
    qint64 left = packedSize;
    int status = Z_OK;
    // Feeds at most 64 KiB of packed input at a time. The inner loop keeps draining while inflate
    // fills the whole output buffer, because a full buffer means more output may still be waiting.
    while (status == Z_OK && left > 0) {
        QByteArray packed = file.read(qMin(left, kChunk));
        // If the file ends early, the loop stops with status still Z_OK, so the part counts as not
        // whole.
        if (packed.isEmpty())
            break;
        left -= packed.size();
        stream.next_in = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_in = uInt(packed.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(unpacked.data());
            stream.avail_out = uInt(unpacked.size());
            status = inflate(&stream, Z_NO_FLUSH);
            out.take(unpacked.constData(), unpacked.size() - qsizetype(stream.avail_out));
        } while (status == Z_OK && stream.avail_out == 0);
    }
    inflateEnd(&stream);
    // Only a stream that reached its end counts. Running out of packed bytes first returns false.
    return status == Z_STREAM_END;
}

bool unpack(QFile& file, const Part& part, Unpacked& out) {
    if (!file.seek(part.headerOffset))
        return false;
    const QByteArray header = file.read(30);
    if (header.size() != 30 || le(header, 0, 4) != kLocalHeader ||
        !file.seek(part.headerOffset + 30 + le(header, 26, 2) + le(header, 28, 2)))
        return false;
    // Method 0 means stored: the bytes are read as they are, and the read must return the full
    // packed size.
    if (part.method == 0) {
        const QByteArray stored = file.read(part.packedSize);
        out.take(stored.constData(), stored.size());
        return stored.size() == qsizetype(part.packedSize);
    }
    return part.method == Z_DEFLATED && inflateFrom(file, part.packedSize, out);
}

// "<?xml ...?>\n<worksheet xmlns=...>...</worksheet>": the end tag of the
// first element after the declaration.
bool xmlEndsWhole(const Unpacked& part) {
    // Skips an optional declaration and whitespace, and captures the root element's name.
    static const QRegularExpression root(QStringLiteral("^(?:<\\?[^>]*\\?>)?\\s*<([\\w:.-]+)"));
    const QRegularExpressionMatch match = root.match(QString::fromUtf8(part.head));
    if (!match.hasMatch())
        return false;
    // The tail is trimmed, so whitespace or a newline after the end tag is accepted.
    return part.tail.trimmed().endsWith("</" + match.captured(1).toUtf8() + '>');
}

bool partIsWhole(QFile& file, const Part& part) {
    // A part too large for the zip's 32-bit fields is not looked into.
    if (part.packedSize == kZip64Size || part.size == kZip64Size)
        return true;
    Unpacked out;
    // The unpacked size must equal the size the directory records. Otherwise the part was cut
    // short even though it unpacked.
    if (!unpack(file, part, out) || out.size != part.size)
        return false;
    const bool xml =
        part.name.endsWith(QLatin1String(".xml")) || part.name.endsWith(QLatin1String(".rels"));
    return !xml || xmlEndsWhole(out);
}
} // namespace

QString workbookProblem(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    QList<Part> parts;
    // A directory that lists no parts also counts as damaged.
    if (!readParts(file, parts) || parts.isEmpty())
        return damaged();
    for (const Part& part : std::as_const(parts))
        if (!partIsWhole(file, part))
            return damaged();
    return {};
}
