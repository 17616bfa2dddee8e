#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One audio stream of a title set as its attributes declare it.
struct DvdAudioStream {
    enum class Coding { Ac3, Mpeg1, Mpeg2, Lpcm, Dts, Sdds, Other };
    Coding coding = Coding::Other;
    int channels = 0;
    bool surround = false; // the Dolby Surround mark
    QString language;      // ISO 639-1, empty when not declared
};

// What a DVD-Video disc's navigation files say about it. The attributes are
// those of the main title (the longest one) and of its title set.
struct DvdFacts {
    QString label;      // volume label; empty for a folder
    QByteArray discId;  // 16 bytes, a digest of the navigation files
    bool ntsc = false;
    bool wide = false;             // 16:9 display
    bool panScanPermitted = false; // a 16:9 picture that may be shown as 4:3 pan & scan
    bool letterboxed = false;      // a 4:3 picture holding a letterboxed film
    QList<DvdAudioStream> audio;
    QStringList subtitleLanguages; // ISO 639-1 codes, empty entries for undeclared ones
    int titleCount = 0;
    int titleSetCount = 0;
    int longestTitleSeconds = 0;
    int mainTitleChapters = 0;
    QList<int> regions; // the regions 1 to 8 the disc plays in
    bool otherFiles = false; // files beside VIDEO_TS and AUDIO_TS
    bool dualLayer = false;

    bool allRegions() const { return regions.size() == 8; }
};
