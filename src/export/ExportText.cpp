/*
 * Drops or finds control characters; isDropped tests one UTF-16 unit, which also serves an ASCII
 * byte of UTF-8.
 */
#include "ExportText.h"

namespace {
bool isDropped(char16_t unit) {
    if (unit == u'\t' || unit == u'\n' || unit == u'\r')
        return false;
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}
} // namespace

QString withoutControlCharacters(const QString& text) {
    QString kept = text;
    kept.removeIf([](QChar c) { return isDropped(c.unicode()); });
    return kept;
}

// C1 characters are 0xC2 0x80 to 0xC2 0x9F in UTF-8.
bool hasControlCharacters(QByteArrayView utf8) {
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const uchar byte = uchar(utf8[i]);
        // A byte from 0x80 up belongs to a longer character; a second byte up to 0x9F after 0xC2
        // encodes U+0080 to U+009F.
        if (byte < 0x80 ? isDropped(byte)
                        : byte == 0xC2 && i + 1 < utf8.size() && uchar(utf8[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}
