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
    reportEdits();
}

QGroupBox* AudioVideoPage::buildVideo() {
    ControlRegistry& r = m_registry;
    DiscPages& p = m_pages;
    QGroupBox* video =
        innerFrame(r, this, "Frame1", QCoreApplication::translate("MainWindow", "Video Formats"));
    p.widescreenCheck =
        check(r, video, "chkWidescreen", QCoreApplication::translate("MainWindow", "Widescreen"));
    p.fullFrameCheck =
        check(r, video, "chkFullFrame", QCoreApplication::translate("MainWindow", "Full Frame"));
    p.panScanCheck =
        check(r, video, "chkPanScan", QCoreApplication::translate("MainWindow", "Pan & Scan"));
    p.sixteenByNineCheck = check(r, video, "chk169", QCoreApplication::translate("MainWindow", "16 x 9 Enhanced"));
    auto* ratioRow = new QHBoxLayout();
    auto* ratioLabel =
        named(r, new QLabel(QCoreApplication::translate("MainWindow", "Ratio"), video), "Label14");
    p.ratioEdit = named(r, new QLineEdit(video), "txtRatio");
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
    DiscPages& p = m_pages;
    QGroupBox* subtitles =
        named(m_registry, new QGroupBox(QCoreApplication::translate("MainWindow", "Subtitles"), this),
              "Frame2");
    auto* columns = new QGridLayout(subtitles);
    columns->setContentsMargins(6, 2, 6, 2);
    columns->setVerticalSpacing(1);
    const struct {
        QCheckBox** box;
        const char* name;
        const char* caption;
    } languages[] = {
        {&p.englishCheck, "chkEnglish", QT_TRANSLATE_NOOP("MainWindow", "English")},
        {&p.frenchCheck, "chkFrench", QT_TRANSLATE_NOOP("MainWindow", "French")},
        {&p.germanCheck, "chkGerman", QT_TRANSLATE_NOOP("MainWindow", "German")},
        {&p.spanishCheck, "chkSpanish", QT_TRANSLATE_NOOP("MainWindow", "Spanish")},
        {&p.portugueseCheck, "chkPortugese", QT_TRANSLATE_NOOP("MainWindow", "Portuguese")},
        {&p.japaneseCheck, "chkJapanese", QT_TRANSLATE_NOOP("MainWindow", "Japanese")},
        {&p.chineseCheck, "chkChinese", QT_TRANSLATE_NOOP("MainWindow", "Chinese")},
        {&p.subtitleOtherCheck, "chkSubTitleOther", QT_TRANSLATE_NOOP("MainWindow", "Other")},
    };
    for (int i = 0; i < 8; ++i) {
        const QString caption = QCoreApplication::translate("MainWindow", languages[i].caption);
        *languages[i].box = named(m_registry, new QCheckBox(caption, subtitles), languages[i].name);
        (*languages[i].box)
            ->setAccessibleName(
                QCoreApplication::translate("MainWindow", "Subtitles: %1").arg(caption));
        columns->addWidget(*languages[i].box, i % 4, i / 4);
    }
    return subtitles;
}

QGroupBox* AudioVideoPage::buildAudio() {
    ControlRegistry& r = m_registry;
    DiscPages& p = m_pages;
    QGroupBox* audio =
        innerFrame(r, this, "Frame3", QCoreApplication::translate("MainWindow", "Audio Formats"));
    p.stereoCheck = check(r, audio, "chkStereo", QCoreApplication::translate("MainWindow", "Stereo"));
    p.dolbySurroundCheck = check(r, audio, "chkDolbySurround",
                               QCoreApplication::translate("MainWindow", "Dolby Surround"));
    p.dolbyProLogicCheck = check(r, audio, "chkDolbyProLogic",
                               QCoreApplication::translate("MainWindow", "Dolby Pro-Logic"));
    p.dolbyDigital51Check = check(r, audio, "chkdd51",
                      QCoreApplication::translate("MainWindow", "Dolby Digital 5.1 (AC-3)"));
    p.dolbyDigitalExCheck = check(r, audio, "chkDDEx",
                      QCoreApplication::translate("MainWindow", "Dolby Digital Surround EX"));
    p.dtsCheck = check(r, audio, "chkDTS", QStringLiteral("DTS"));
    p.sddsCheck = check(r, audio, "chkSDDS", QCoreApplication::translate("MainWindow", "Sony SDDS"));
    p.audioOtherCheck =
        check(r, audio, "chkAudioOther", QCoreApplication::translate("MainWindow", "Other"));
    p.audioOtherCheck->setAccessibleName(QCoreApplication::translate("MainWindow", "Audio: Other"));
    return audio;
}

// The ratio is checked as the focus is about to leave it: an empty box is
// accepted and reports nothing; any other text must be a number. NTSC and
// PAL report a click at once.
void AudioVideoPage::reportEdits() {
    DiscPages& p = m_pages;
    addFlagBoxes({{p.widescreenCheck, &DiscValues::widescreen},
                  {p.fullFrameCheck, &DiscValues::fullFrame},
                  {p.panScanCheck, &DiscValues::panScan},
                  {p.sixteenByNineCheck, &DiscValues::sixteenByNine},
                  {p.englishCheck, &DiscValues::english},
                  {p.frenchCheck, &DiscValues::french},
                  {p.germanCheck, &DiscValues::german},
                  {p.spanishCheck, &DiscValues::spanish},
                  {p.portugueseCheck, &DiscValues::portuguese},
                  {p.japaneseCheck, &DiscValues::japanese},
                  {p.chineseCheck, &DiscValues::chinese},
                  {p.subtitleOtherCheck, &DiscValues::subtitleOther},
                  {p.stereoCheck, &DiscValues::stereo},
                  {p.dolbySurroundCheck, &DiscValues::dolbySurround},
                  {p.dolbyProLogicCheck, &DiscValues::dolbyProLogic},
                  {p.dolbyDigital51Check, &DiscValues::dolbyDigital51},
                  {p.dolbyDigitalExCheck, &DiscValues::dolbyDigitalEx},
                  {p.dtsCheck, &DiscValues::dts},
                  {p.sddsCheck, &DiscValues::sdds},
                  {p.audioOtherCheck, &DiscValues::audioOther}});
    addCheckedEditor(p.ratioEdit, [this] {
        const QString text = m_pages.ratioEdit->text();
        if (text.isEmpty())
            return true;
        const std::optional<double> ratio = numericTextValue(text, QLocale::system());
        if (!ratio)
            return refuseEdit(QCoreApplication::translate("MainWindow", "Ratio must be a number"));
        return report(fieldColumn(&DiscValues::ratio), *ratio);
    });
    for (QRadioButton* option : {p.ntscOption, p.palOption})
        connect(option, &QRadioButton::clicked, this, guarded([this] {
                    report(fieldColumn(&DiscValues::ntscPal), m_pages.ntscOption->isChecked());
                }));
}

void AudioVideoPage::showDisc(const DiscValues& v) {
    showFlags(v);
    showText(m_pages.ratioEdit, ratioText(v.ratio));
    showOption(v.ntscPal ? m_pages.ntscOption : m_pages.palOption);
}

void AudioVideoPage::showStored(const DiscColumn* field, const DiscValues& stored) {
    DiscPage::showStored(field, stored);
    if (field == fieldColumn(&DiscValues::ntscPal))
        showStoredOption({m_pages.ntscOption, m_pages.palOption},
                         stored.ntscPal ? m_pages.ntscOption : m_pages.palOption);
}
