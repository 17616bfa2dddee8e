/*
 * Wraps a QFile with a QStringDecoder: open checks the file, settles the encoding (the caller's or
 * a detected one) and builds the decoder, then each read decodes one 256 KB chunk. The decoder
 * keeps a multibyte sequence cut at a chunk's end and finishes it with the next chunk. A failure
 * stores its message, and after that read only returns false.
 */
#include "DecodedFile.h"

namespace {
constexpr qint64 kChunkBytes = 256 * 1024;

// The three-byte UTF-8 mark is checked first; the two UTF-16 marks are told apart by their byte
// order.
QString bomEncoding(const QByteArray& head) {
    if (head.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("UTF-8");
    if (head.startsWith("\xFF\xFE"))
        return QStringLiteral("UTF-16LE");
    if (head.startsWith("\xFE\xFF"))
        return QStringLiteral("UTF-16BE");
    return QString();
}
} // namespace

bool DecodedFile::fail(const QString& message) {
    m_error = message;
    return false;
}

bool DecodedFile::open(const QString& path, const QString& encoding) {
    m_file.setFileName(path);
    if (!m_file.exists())
        return fail(tr("The file '%1' does not exist.").arg(path));
    if (!m_file.open(QIODevice::ReadOnly))
        return fail(tr("The file '%1' cannot be read: %2").arg(path, m_file.errorString()));
    if (m_file.size() == 0)
        return fail(tr("The file '%1' is empty.").arg(path));
    // detectEncoding can fail on a read error, which shows as a stored message rather than in its
    // result.
    m_encoding = encoding.isEmpty() ? detectEncoding() : encoding;
    if (hasError())
        return false;
    // An encoding name that QStringDecoder does not know gives an invalid decoder, caught just
    // below.
    m_decoder = QStringDecoder(m_encoding.toLatin1().constData());
    if (!m_decoder.isValid())
        return fail(tr("The encoding '%1' asked for '%2' is not known.").arg(m_encoding, path));
    return true;
}

// Only the byte order mark and a check that the bytes are valid UTF-8: a
// file that is neither is taken for Windows-1252, the usual export of the
// catalogues written on Windows.
QString DecodedFile::detectEncoding() {
    // peek leaves the read position where it is.
    const QString fromBom = bomEncoding(m_file.peek(3));
    if (!fromBom.isEmpty())
        return fromBom;
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Without a mark, the file is read up to its first invalid UTF-8 sequence, so a valid UTF-8
    // file is read in full once here and again by read.
    while (!m_file.atEnd() && !utf8.hasError()) {
        const QByteArray chunk = m_file.read(kChunkBytes);
        if (chunk.isEmpty() && m_file.error() != QFile::NoError) {
            fail(tr("The file '%1' cannot be read: %2")
                     .arg(m_file.fileName(), m_file.errorString()));
            return QString();
        }
        const QString decoded = utf8.decode(chunk); // decoding is lazy: the QString runs it
    }
    const bool valid = !utf8.hasError();
    // Back to the start, so read decodes from the first byte, a byte order mark included.
    m_file.seek(0);
    return valid ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252");
}

bool DecodedFile::read(QString& text) {
    if (hasError() || m_file.atEnd())
        return false;
    const QByteArray chunk = m_file.read(kChunkBytes);
    // An empty chunk is the end of the file when the file reports no error, and a failure
    // otherwise.
    if (chunk.isEmpty())
        return m_file.error() == QFile::NoError
                   ? false
                   : fail(tr("The file '%1' cannot be read: %2")
                              .arg(m_file.fileName(), m_file.errorString()));
    text = m_decoder.decode(chunk);
    // The decoder's error stays set once it is raised, so a single bad sequence fails this read
    // and ends the file.
    if (m_decoder.hasError())
        return fail(
            tr("The file '%1' is not text in the encoding %2.").arg(m_file.fileName(), m_encoding));
    return true;
}
