/*
 * Turns libdvdread's raw attribute fields into plain values: the audio coding and channel count,
 * two-letter language codes, BCD times as seconds, and the playable regions.
 */
#include "DvdAttributes.h"

namespace DvdAttributes {

DvdAudioStream audioStream(const audio_attr_t& attributes) {
    using Coding = DvdAudioStream::Coding;
    DvdAudioStream stream;
    switch (attributes.audio_format) {
    case 0: stream.coding = Coding::Ac3; break;
    case 2: stream.coding = Coding::Mpeg1; break;
    case 3: stream.coding = Coding::Mpeg2; break;
    case 4: stream.coding = Coding::Lpcm; break;
    case 6: stream.coding = Coding::Dts; break;
    case 7: stream.coding = Coding::Sdds; break;
    default: stream.coding = Coding::Other; break;
    }
    // The field holds the channel count minus one, so 5 gives 6 channels.
    stream.channels = attributes.channels + 1;
    stream.surround = attributes.application_mode == 2 || attributes.app_info.surround.dolby_encoded;
    if (attributes.lang_type == 1)
        stream.language = language(attributes.lang_code);
    return stream;
}

QString language(quint16 code) {
    // The code packs one letter per byte, high byte first. Anything other than two Latin letters
    // gives empty.
    const char first = char(code >> 8);
    const char second = char(code & 0xff);
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(first) || !letter(second))
        return {};
    return QString(QLatin1Char(first)).append(QLatin1Char(second)).toLower();
}

int seconds(const dvd_time_t& time) {
    const auto bcd = [](quint8 value) {
        const int high = value >> 4;
        const int low = value & 0x0f;
        // A nibble above 9 is not BCD and makes that field 0. For example, hour 0x01, minute 0x30
        // and second 0x05 give 3600 + 1800 + 5 = 5405.
        return high > 9 || low > 9 ? 0 : high * 10 + low;
    };
    return bcd(time.hour) * 3600 + bcd(time.minute) * 60 + bcd(time.second);
}

QList<int> regions(quint32 category) {
    // Bits 16 to 23 mark the regions that cannot play; with those bits at 0xFE, only region 1 is
    // listed.
    const quint32 notPlayable = (category >> 16) & 0xff;
    QList<int> playable;
    for (int region = 1; region <= 8; ++region)
        if (!(notPlayable & (1u << (region - 1))))
            playable << region;
    return playable;
}

} // namespace DvdAttributes
