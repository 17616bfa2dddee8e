/*
 * Builds the Audio / Video page from four group boxes on a grid. The video, NTSC/PAL and subtitle
 * frames are stacked in column 0, and the audio frame spans all three rows of column 1. flagChecks
 * keeps the flag fields whose frame matches a group box's name, so the frame names passed here
 * decide which check boxes each frame gets. reportEdits connects the ratio box and the two options
 * to report. showDisc and showStored write stored values back into the controls.
 */
#include "AudioVideoPage.h"

#include "CheckBoxes.h"
#include "DiscPages.h"
#include "Guarded.h"
#include "RegionalText.h"
#include "ShownValues.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

AudioVideoPage::AudioVideoPage(DiscPages& pages, ControlRegistry& registry, QWidget* parent)
    : DiscPage(QCoreApplication::translate("MainWindow", "Audio / Video"), "fraAudioVideo", pages,
               registry, parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 4);
    QGroupBox* video = buildVideo();
    QGroupBox* system = buildSystem();
    QGroupBox* subtitles = buildSubtitles();
    QGroupBox* audio = buildAudio();
    grid->addWidget(video, 0, 0);
    grid->addWidget(system, 1, 0);
    grid->addWidget(subtitles, 2, 0);
    grid->addWidget(audio, 0, 1, 3, 1);
    // reportEdits reads ratioEdit, ntscOption and palOption, so it must run after the build steps
    // that set them in m_pages.
    reportEdits();
}

QGroupBox* AudioVideoPage::buildVideo() {
    ControlRegistry& r = m_registry;
    DiscPages& p = m_pages;
    QGroupBox* video =
        innerFrame(r, this, "Frame1", QCoreApplication::translate("MainWindow", "Video Formats"));
    addFlagBoxes(flagChecks(r, video));
    auto* ratioRow = new QHBoxLayout();
    const DiscField& ratio = *discField(QStringLiteral("dblRatio"));
    auto* ratioLabel = named(r, new QLabel(fieldCaption(ratio), video), "Label14");
    p.ratioEdit = named(r, new QLineEdit(video), ratio.control);
    // The ratio's editor is recorded under its column name, so other code can find it by the
    // field's column.
    p.editors.insert(ratio.column, p.ratioEdit);
    labelEditor(ratioLabel, p.ratioEdit);
    auto* colonOne = named(r, new QLabel(QStringLiteral(" : 1"), video), "Label15");
    ratioRow->addWidget(ratioLabel);
    ratioRow->addWidget(p.ratioEdit);
    ratioRow->addWidget(colonOne);
    static_cast<QVBoxLayout*>(video->layout())->addLayout(ratioRow);
    return video;
}

QGroupBox* AudioVideoPage::buildSystem() {
    QGroupBox* system = innerFrame(m_registry, this, "Frame6", QStringLiteral("NTSC/PAL"));
    m_pages.ntscOption =
        named(m_registry, new QRadioButton(QStringLiteral("NTSC"), system), "optNTSC");
    m_pages.palOption = named(m_registry, new QRadioButton(QStringLiteral("PAL"), system), "optPAL");
    system->layout()->addWidget(m_pages.ntscOption);
    system->layout()->addWidget(m_pages.palOption);
    return system;
}

QGroupBox* AudioVideoPage::buildSubtitles() {
    QGroupBox* subtitles =
        named(m_registry, new QGroupBox(QCoreApplication::translate("MainWindow", "Subtitles"), this),
              "Frame2");
    auto* columns = new QGridLayout(subtitles);
    columns->setContentsMargins(6, 2, 6, 2);
    columns->setVerticalSpacing(1);
    addFlagBoxes(flagChecks(m_registry, subtitles, [columns](QCheckBox* box, int i) {
        // Puts four boxes in each column: boxes 0 to 3 go in column 0, and e.g. box 6 lands at row
        // 2 of column 1 (6 % 4 = 2, 6 / 4 = 1).
        columns->addWidget(box, i % 4, i / 4);
    }));
    return subtitles;
}

QGroupBox* AudioVideoPage::buildAudio() {
    ControlRegistry& r = m_registry;
    QGroupBox* audio =
        innerFrame(r, this, "Frame3", QCoreApplication::translate("MainWindow", "Audio Formats"));
    addFlagBoxes(flagChecks(r, audio));
    return audio;
}

// The ratio is checked as the focus is about to leave it: an empty box is
// accepted and reports nothing; any other text must be a number. NTSC and
// PAL report a click at once.
void AudioVideoPage::reportEdits() {
    DiscPages& p = m_pages;
    // Returning true lets the focus leave. A false result, from refuseEdit or from a refused
    // report, keeps the focus in the box.
    addCheckedEditor(p.ratioEdit, [this] {
        const QString text = m_pages.ratioEdit->text();
        if (text.isEmpty())
            return true;
        // The text is read by the system locale's rules, and any other text is refused with a
        // message.
        const std::optional<double> ratio = numericTextValue(text, QLocale::system());
        if (!ratio)
            return refuseEdit(QCoreApplication::translate("MainWindow", "Ratio must be a number"));
        return report(fieldColumn(&DiscValues::ratio), *ratio);
    });
    // Both options report the same field, the checked state of NTSC alone, so a click on PAL
    // reports false.
    for (QRadioButton* option : {p.ntscOption, p.palOption})
        connect(option, &QRadioButton::clicked, this, guarded([this] {
                    report(fieldColumn(&DiscValues::ntscPal), m_pages.ntscOption->isChecked());
                }));
}

void AudioVideoPage::showDisc(const DiscValues& v) {
    showFlags(v);
    showText(m_pages.ratioEdit, ratioText(v.ratio));
    // A false ntscPal shows PAL, so one of the two options is always selected after a DVD is
    // shown.
    showOption(v.ntscPal ? m_pages.ntscOption : m_pages.palOption);
}

void AudioVideoPage::showStored(const DiscColumn* field, const DiscValues& stored) {
    // The base class restores a refused flag box. The NTSC/PAL pair is not a flag box, so it is
    // restored here.
    DiscPage::showStored(field, stored);
    if (field == fieldColumn(&DiscValues::ntscPal))
        showStoredOption({m_pages.ntscOption, m_pages.palOption},
                         stored.ntscPal ? m_pages.ntscOption : m_pages.palOption);
}
