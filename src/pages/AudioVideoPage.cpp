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
    : DiscPage(QCoreApplication::translate("frmMain", "Audio / Video"), "fraAudioVideo", pages,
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
        innerFrame(r, this, "Frame1", QCoreApplication::translate("frmMain", "Video Formats"));
    p.chkWidescreen =
        check(r, video, "chkWidescreen", QCoreApplication::translate("frmMain", "Widescreen"));
    p.chkFullFrame =
        check(r, video, "chkFullFrame", QCoreApplication::translate("frmMain", "Full Frame"));
    p.chkPanScan =
        check(r, video, "chkPanScan", QCoreApplication::translate("frmMain", "Pan & Scan"));
    p.chk169 = check(r, video, "chk169", QCoreApplication::translate("frmMain", "16 x 9 Enhanced"));
    auto* ratioRow = new QHBoxLayout();
    auto* ratioLabel =
        named(r, new QLabel(QCoreApplication::translate("frmMain", "Ratio"), video), "Label14");
    p.txtRatio = named(r, new QLineEdit(video), "txtRatio");
    labelEditor(ratioLabel, p.txtRatio);
    auto* colonOne = named(r, new QLabel(QStringLiteral(" : 1"), video), "Label15");
    ratioRow->addWidget(ratioLabel);
    ratioRow->addWidget(p.txtRatio);
    ratioRow->addWidget(colonOne);
    static_cast<QVBoxLayout*>(video->layout())->addLayout(ratioRow);
    return video;
}

QGroupBox* AudioVideoPage::buildSystem() {
    QGroupBox* system = innerFrame(m_registry, this, "Frame6", QStringLiteral("NTSC/PAL"));
    m_pages.optNTSC =
        named(m_registry, new QRadioButton(QStringLiteral("NTSC"), system), "optNTSC");
    m_pages.optPAL = named(m_registry, new QRadioButton(QStringLiteral("PAL"), system), "optPAL");
    system->layout()->addWidget(m_pages.optNTSC);
    system->layout()->addWidget(m_pages.optPAL);
    return system;
}

QGroupBox* AudioVideoPage::buildSubtitles() {
    DiscPages& p = m_pages;
    QGroupBox* subtitles =
        named(m_registry, new QGroupBox(QCoreApplication::translate("frmMain", "Subtitles"), this),
              "Frame2");
    auto* columns = new QGridLayout(subtitles);
    columns->setContentsMargins(6, 2, 6, 2);
    columns->setVerticalSpacing(1);
    const struct {
        QCheckBox** box;
        const char* name;
        const char* caption;
    } languages[] = {
        {&p.chkEnglish, "chkEnglish", QT_TRANSLATE_NOOP("frmMain", "English")},
        {&p.chkFrench, "chkFrench", QT_TRANSLATE_NOOP("frmMain", "French")},
        {&p.chkGerman, "chkGerman", QT_TRANSLATE_NOOP("frmMain", "German")},
        {&p.chkSpanish, "chkSpanish", QT_TRANSLATE_NOOP("frmMain", "Spanish")},
        {&p.chkPortugese, "chkPortugese", QT_TRANSLATE_NOOP("frmMain", "Portuguese")},
        {&p.chkJapanese, "chkJapanese", QT_TRANSLATE_NOOP("frmMain", "Japanese")},
        {&p.chkChinese, "chkChinese", QT_TRANSLATE_NOOP("frmMain", "Chinese")},
        {&p.chkSubTitleOther, "chkSubTitleOther", QT_TRANSLATE_NOOP("frmMain", "Other")},
    };
    for (int i = 0; i < 8; ++i) {
        const QString caption = QCoreApplication::translate("frmMain", languages[i].caption);
        *languages[i].box = named(m_registry, new QCheckBox(caption, subtitles), languages[i].name);
        (*languages[i].box)
            ->setAccessibleName(
                QCoreApplication::translate("frmMain", "Subtitles: %1").arg(caption));
        columns->addWidget(*languages[i].box, i % 4, i / 4);
    }
    return subtitles;
}

QGroupBox* AudioVideoPage::buildAudio() {
    ControlRegistry& r = m_registry;
    DiscPages& p = m_pages;
    QGroupBox* audio =
        innerFrame(r, this, "Frame3", QCoreApplication::translate("frmMain", "Audio Formats"));
    p.chkStereo = check(r, audio, "chkStereo", QCoreApplication::translate("frmMain", "Stereo"));
    p.chkDolbySurround = check(r, audio, "chkDolbySurround",
                               QCoreApplication::translate("frmMain", "Dolby Surround"));
    p.chkDolbyProLogic = check(r, audio, "chkDolbyProLogic",
                               QCoreApplication::translate("frmMain", "Dolby Pro-Logic"));
    p.chkdd51 = check(r, audio, "chkdd51",
                      QCoreApplication::translate("frmMain", "Dolby Digital 5.1 (AC-3)"));
    p.chkDDEx = check(r, audio, "chkDDEx",
                      QCoreApplication::translate("frmMain", "Dolby Digital Surround EX"));
    p.chkDTS = check(r, audio, "chkDTS", QStringLiteral("DTS"));
    p.chkSDDS = check(r, audio, "chkSDDS", QCoreApplication::translate("frmMain", "Sony SDDS"));
    p.chkAudioOther =
        check(r, audio, "chkAudioOther", QCoreApplication::translate("frmMain", "Other"));
    p.chkAudioOther->setAccessibleName(QCoreApplication::translate("frmMain", "Audio: Other"));
    return audio;
}

// The ratio is checked as the focus is about to leave it: an empty box is
// accepted and reports nothing; any other text must be a number. NTSC and
// PAL report a click at once.
void AudioVideoPage::reportEdits() {
    DiscPages& p = m_pages;
    addFlagBoxes({{p.chkWidescreen, &DiscValues::blnWidescreen},
                  {p.chkFullFrame, &DiscValues::blnFullFrame},
                  {p.chkPanScan, &DiscValues::blnPanScan},
                  {p.chk169, &DiscValues::bln169},
                  {p.chkEnglish, &DiscValues::blnEnglish},
                  {p.chkFrench, &DiscValues::blnFrench},
                  {p.chkGerman, &DiscValues::blnGerman},
                  {p.chkSpanish, &DiscValues::blnSpanish},
                  {p.chkPortugese, &DiscValues::blnPortugese},
                  {p.chkJapanese, &DiscValues::blnJapanese},
                  {p.chkChinese, &DiscValues::blnChinese},
                  {p.chkSubTitleOther, &DiscValues::blnSubtitleOther},
                  {p.chkStereo, &DiscValues::blnStereo},
                  {p.chkDolbySurround, &DiscValues::blnDolbySurround},
                  {p.chkDolbyProLogic, &DiscValues::blnDolbyProLogic},
                  {p.chkdd51, &DiscValues::blnDD51},
                  {p.chkDDEx, &DiscValues::blnDDEx},
                  {p.chkDTS, &DiscValues::blnDTS},
                  {p.chkSDDS, &DiscValues::blnSDDS},
                  {p.chkAudioOther, &DiscValues::blnAudioOther}});
    addCheckedEditor(p.txtRatio, [this] {
        const QString text = m_pages.txtRatio->text();
        if (text.isEmpty())
            return true;
        const std::optional<double> ratio = numericTextValue(text, QLocale::system());
        if (!ratio)
            return refuseEdit(QCoreApplication::translate("frmMain", "Ratio must be a number"));
        return report(fieldColumn(&DiscValues::dblRatio), *ratio);
    });
    for (QRadioButton* option : {p.optNTSC, p.optPAL})
        connect(option, &QRadioButton::clicked, this, guarded([this] {
                    report(fieldColumn(&DiscValues::blnNTSCPAL), m_pages.optNTSC->isChecked());
                }));
}

void AudioVideoPage::showDisc(const DiscValues& v) {
    showFlags(v);
    showText(m_pages.txtRatio, ratioText(v.dblRatio));
    showOption(v.blnNTSCPAL ? m_pages.optNTSC : m_pages.optPAL);
}

void AudioVideoPage::showStored(const DiscColumn* field, const DiscValues& stored) {
    DiscPage::showStored(field, stored);
    if (field == fieldColumn(&DiscValues::blnNTSCPAL))
        showStoredOption({m_pages.optNTSC, m_pages.optPAL},
                         stored.blnNTSCPAL ? m_pages.optNTSC : m_pages.optPAL);
}
