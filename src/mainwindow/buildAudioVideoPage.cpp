/*
 * Builds the Audio / Video and Features group boxes. Each widget is registered through c.named
 * under its form name and stored in its DiscPages field. innerFrame gives each inner group a tight
 * vertical layout, and check() appends a check box to such a layout. Each builder ends by placing
 * its inner frames in the outer group's grid.
 */
#include "PageBuilders.h"
#include "frmMainControls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The vertical layout is installed here, so check() and later code can always reach it through
// frame->layout(). Margins of 6,2,6,2 and spacing 1 keep the rows tight.
QGroupBox* innerFrame(frmMainControls& c, QWidget* parent, const char* name,
                      const QString& caption) {
    auto* frame = c.named(new QGroupBox(caption, parent), name);
    new QVBoxLayout(frame);
    frame->layout()->setContentsMargins(6, 2, 6, 2);
    frame->layout()->setSpacing(1);
    return frame;
}

QCheckBox* check(frmMainControls& c, QGroupBox* frame, const char* name, const QString& caption) {
    auto* box =
        c.named(new QCheckBox(QString(caption).replace(u'&', QStringLiteral("&&")), frame), name);
    box->setAccessibleName(caption);
    frame->layout()->addWidget(box);
    return box;
}
} // namespace

void buildAudioVideoPage(frmMainControls& c, QWidget* window) {
    c.fraAudioVideo =
        c.named(new QGroupBox(QCoreApplication::translate("frmMain", "Audio / Video"), window),
                "fraAudioVideo");
    auto* grid = new QGridLayout(c.fraAudioVideo);
    grid->setContentsMargins(6, 2, 6, 4);
    DiscPages& p = c.pages;

    QGroupBox* video = innerFrame(c, c.fraAudioVideo, "Frame1",
                                  QCoreApplication::translate("frmMain", "Video Formats"));
    p.chkWidescreen =
        check(c, video, "chkWidescreen", QCoreApplication::translate("frmMain", "Widescreen"));
    p.chkFullFrame =
        check(c, video, "chkFullFrame", QCoreApplication::translate("frmMain", "Full Frame"));
    p.chkPanScan =
        check(c, video, "chkPanScan", QCoreApplication::translate("frmMain", "Pan & Scan"));
    p.chk169 = check(c, video, "chk169", QCoreApplication::translate("frmMain", "16 x 9 Enhanced"));
    auto* ratioRow = new QHBoxLayout();
    auto* ratioLabel =
        c.named(new QLabel(QCoreApplication::translate("frmMain", "Ratio"), video), "Label14");
    p.txtRatio = c.named(new QLineEdit(video), "txtRatio");
    labelEditor(ratioLabel, p.txtRatio);
    // The " : 1" suffix is not translated; with a value such as 1.85 in txtRatio, the row reads
    // "Ratio 1.85 : 1".
    auto* colonOne = c.named(new QLabel(QStringLiteral(" : 1"), video), "Label15");
    ratioRow->addWidget(ratioLabel);
    ratioRow->addWidget(p.txtRatio);
    ratioRow->addWidget(colonOne);
    // The cast is needed because QWidget::layout() returns a plain QLayout, which lacks addLayout.
    // It holds because innerFrame always installs a QVBoxLayout.
    static_cast<QVBoxLayout*>(video->layout())->addLayout(ratioRow);

    // The caption and both option texts are fixed, not translated. NTSC and PAL share this frame
    // as parent, so Qt's auto-exclusivity lets at most one of them be checked, independently of
    // radio buttons in other frames.
    QGroupBox* system = innerFrame(c, c.fraAudioVideo, "Frame6", QStringLiteral("NTSC/PAL"));
    p.optNTSC = c.named(new QRadioButton(QStringLiteral("NTSC"), system), "optNTSC");
    p.optPAL = c.named(new QRadioButton(QStringLiteral("PAL"), system), "optPAL");
    system->layout()->addWidget(p.optNTSC);
    system->layout()->addWidget(p.optPAL);

    QGroupBox* subtitles =
        c.named(new QGroupBox(QCoreApplication::translate("frmMain", "Subtitles"), c.fraAudioVideo),
                "Frame2");
    auto* columns = new QGridLayout(subtitles);
    columns->setContentsMargins(6, 2, 6, 2);
    columns->setVerticalSpacing(1);
    // The captions are only marked with QT_TRANSLATE_NOOP so translation tools collect them; the
    // loop translates them at run time in the same "frmMain" context. Each entry's box pointer
    // receives the created check box in its DiscPages field.
    const struct {
        QCheckBox** box;
        const char* name;
        const char* caption;
    } languages[] = {
        {&p.chkEnglish, "chkEnglish", QT_TRANSLATE_NOOP("frmMain", "English")},
        {&p.chkFrench, "chkFrench", QT_TRANSLATE_NOOP("frmMain", "French")},
        {&p.chkGerman, "chkGerman", QT_TRANSLATE_NOOP("frmMain", "German")},
        {&p.chkSpanish, "chkSpanish", QT_TRANSLATE_NOOP("frmMain", "Spanish")},
        {&p.chkPortugese, "chkPortugese", QT_TRANSLATE_NOOP("frmMain", "Portugese")},
        {&p.chkJapanese, "chkJapanese", QT_TRANSLATE_NOOP("frmMain", "Japanese")},
        {&p.chkChinese, "chkChinese", QT_TRANSLATE_NOOP("frmMain", "Chinese")},
        {&p.chkSubTitleOther, "chkSubTitleOther", QT_TRANSLATE_NOOP("frmMain", "Other")},
    };
    // The bound of 8 matches the table. Entry i goes to row i % 4 and column i / 4, giving two
    // columns of four: English (0) at row 0 column 0, Spanish (3) at row 3 column 0, Portugese (4)
    // at row 0 column 1, and Other (7) at row 3 column 1.
    for (int i = 0; i < 8; ++i) {
        *languages[i].box = c.named(
            new QCheckBox(QCoreApplication::translate("frmMain", languages[i].caption), subtitles),
            languages[i].name);
        (*languages[i].box)
            ->setAccessibleName(
                QCoreApplication::translate("frmMain", "Subtitles: %1")
                    .arg(QCoreApplication::translate("frmMain", languages[i].caption)));
        columns->addWidget(*languages[i].box, i % 4, i / 4);
    }

    QGroupBox* audio = innerFrame(c, c.fraAudioVideo, "Frame3",
                                  QCoreApplication::translate("frmMain", "Audio Formats"));
    p.chkStereo = check(c, audio, "chkStereo", QCoreApplication::translate("frmMain", "Stereo"));
    p.chkDolbySurround = check(c, audio, "chkDolbySurround",
                               QCoreApplication::translate("frmMain", "Dolby Surround"));
    p.chkDolbyProLogic = check(c, audio, "chkDolbyProLogic",
                               QCoreApplication::translate("frmMain", "Dolby Pro-Logic"));
    p.chkdd51 = check(c, audio, "chkdd51",
                      QCoreApplication::translate("frmMain", "Dolby Digital 5.1 (AC-3)"));
    p.chkDDEx = check(c, audio, "chkDDEx",
                      QCoreApplication::translate("frmMain", "Dolby Digital Surround EX"));
    // "DTS" is kept untranslated.
    p.chkDTS = check(c, audio, "chkDTS", QStringLiteral("DTS"));
    p.chkSDDS = check(c, audio, "chkSDDS", QCoreApplication::translate("frmMain", "Sony SDDS"));
    p.chkAudioOther =
        check(c, audio, "chkAudioOther", QCoreApplication::translate("frmMain", "Other"));
    // This replaces the name check() gave, so the two "Other" boxes can be told apart by their
    // accessible names, "Subtitles: Other" and "Audio: Other".
    p.chkAudioOther->setAccessibleName(QCoreApplication::translate("frmMain", "Audio: Other"));

    grid->addWidget(video, 0, 0);
    grid->addWidget(system, 1, 0);
    grid->addWidget(subtitles, 2, 0);
    // Video, system and subtitles stack in column 0, rows 0 to 2, while audio spans all three rows
    // of column 1.
    grid->addWidget(audio, 0, 1, 3, 1);
}

void buildFeaturesPage(frmMainControls& c, QWidget* window) {
    c.fraFeatures = c.named(
        new QGroupBox(QCoreApplication::translate("frmMain", "Features"), window), "fraFeatures");
    auto* grid = new QGridLayout(c.fraFeatures);
    grid->setContentsMargins(6, 2, 6, 4);
    DiscPages& p = c.pages;

    QGroupBox* extras = innerFrame(c, c.fraFeatures, "Frame4",
                                   QCoreApplication::translate("frmMain", "Disc Extras"));
    p.chkSceneAccess =
        check(c, extras, "chkSceneAccess", QCoreApplication::translate("frmMain", "Scene Access"));
    p.chkAnimatedMenus = check(c, extras, "chkAnimatedMenus",
                               QCoreApplication::translate("frmMain", "Animated Menus"));
    p.chkMakingOf = check(c, extras, "chkMakingOf",
                          QCoreApplication::translate("frmMain", "\"Making Of\" Documentary"));
    p.chkCommentary =
        check(c, extras, "chkCommentary", QCoreApplication::translate("frmMain", "Commentary"));
    p.chkDeletedScenes = check(c, extras, "chkDeletedScenes",
                               QCoreApplication::translate("frmMain", "Deleted Scenes"));
    p.chkTheatricalTrailer = check(c, extras, "chkTheatricalTrailer",
                                   QCoreApplication::translate("frmMain", "Theatrical Trailer"));
    p.chkBios = check(c, extras, "chkBios", QCoreApplication::translate("frmMain", "Star Bios"));
    p.chkDVDROM =
        check(c, extras, "chkDVDROM", QCoreApplication::translate("frmMain", "DVD-ROM Content"));

    QGroupBox* format = innerFrame(c, c.fraFeatures, "Frame5",
                                   QCoreApplication::translate("frmMain", "Disc Format"));
    p.optDualLayer =
        c.named(new QRadioButton(QCoreApplication::translate("frmMain", "Dual Layer"), format),
                "optDualLayer");
    p.optDualSided =
        c.named(new QRadioButton(QCoreApplication::translate("frmMain", "Dual-Sided"), format),
                "optDualSided");
    p.optFlipper = c.named(
        new QRadioButton(QCoreApplication::translate("frmMain", "Flipper"), format), "optFlipper");
    // The three options share the format frame as parent, so at most one can be checked at a time;
    // none starts checked.
    for (QRadioButton* option : {p.optDualLayer, p.optDualSided, p.optFlipper})
        format->layout()->addWidget(option);

    grid->addWidget(extras, 0, 0);
    // AlignTop keeps the short format frame at its natural height beside the extras. The empty row
    // 1 takes all spare height through its stretch, so both frames stay at the top.
    grid->addWidget(format, 0, 1, Qt::AlignTop);
    grid->setRowStretch(1, 1);
}
