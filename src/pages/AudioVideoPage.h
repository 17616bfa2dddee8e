#pragma once

#include "DiscPage.h"

// The Audio / Video page (fraAudioVideo): the video formats and the ratio,
// NTSC or PAL, the subtitles and the audio formats.
class AudioVideoPage : public DiscPage {
    Q_OBJECT
public:
    AudioVideoPage(DiscPages& pages, ControlRegistry& registry, QWidget* parent);

    void showDisc(const DiscValues& values) override;
    void showStored(const DiscColumn* field, const DiscValues& stored) override;

private:
    QGroupBox* buildVideo();
    QGroupBox* buildSystem();
    QGroupBox* buildSubtitles();
    QGroupBox* buildAudio();
    void reportEdits();
};
