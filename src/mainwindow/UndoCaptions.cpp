#include "UndoCaptions.h"

#include "WindowControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace {
QWidget* fieldControl(const WindowControls& c, const QString& column) {
    const DiscPages& p = c.pages;
    const std::pair<const char*, QWidget*> controls[] = {
        {"strTitle", p.titleEdit},
        {"lngGenre", p.genre.combo},
        {"lngRegion", p.region.combo},
        {"lngRating", p.rating.combo},
        {"lngCaseType", p.caseType.combo},
        {"lngCurrentLocation", p.currentLocation.combo},
        {"bytUserReview", c.userReviewList},
        {"datMovieYear", p.movieYearEdit},
        {"datDVDRelease", p.dvdReleaseEdit},
        {"strLocationPurchased", p.locationPurchasedEdit},
        {"datDatePurchased", p.datePurchasedEdit},
        {"curCost", p.costEdit},
        {"strStudio", p.studioEdit},
        {"strDirector", p.directorEdit},
        {"intRunningTime", p.runningTimeEdit},
        {"blnWidescreen", p.widescreenCheck},
        {"blnFullFrame", p.fullFrameCheck},
        {"blnPanScan", p.panScanCheck},
        {"bln169", p.sixteenByNineCheck},
        {"dblRatio", p.ratioEdit},
        {"blnNTSCPAL", p.ntscOption},
        {"blnEnglish", p.englishCheck},
        {"blnFrench", p.frenchCheck},
        {"blnGerman", p.germanCheck},
        {"blnSpanish", p.spanishCheck},
        {"blnPortugese", p.portugueseCheck},
        {"blnJapanese", p.japaneseCheck},
        {"blnChinese", p.chineseCheck},
        {"blnSubtitleOther", p.subtitleOtherCheck},
        {"blnStereo", p.stereoCheck},
        {"blnDolbySurround", p.dolbySurroundCheck},
        {"blnDolbyProLogic", p.dolbyProLogicCheck},
        {"blnDD51", p.dolbyDigital51Check},
        {"blnDDEx", p.dolbyDigitalExCheck},
        {"blnDTS", p.dtsCheck},
        {"blnSDDS", p.sddsCheck},
        {"blnAudioOther", p.audioOtherCheck},
        {"blnSceneAccess", p.sceneAccessCheck},
        {"blnAnimatedMenus", p.animatedMenusCheck},
        {"blnMakingOf", p.makingOfCheck},
        {"blnCommentary", p.commentaryCheck},
        {"blnDeletedScenes", p.deletedScenesCheck},
        {"blnTheatricalTrailer", p.theatricalTrailerCheck},
        {"blnStarBios", p.starBiosCheck},
        {"blnDVDRom", p.dvdRomCheck},
        {"bytDiscFormat", p.dualLayerOption}};
    for (const auto& [name, control] : controls)
        if (column == QLatin1String(name))
            return control;
    return nullptr;
}

// A caption with its access key marker dropped ("&&" is a shown ampersand)
// and without a trailing colon.
QString plainCaption(const QString& text, bool hasAccessKey) {
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    QString plain = hasAccessKey ? QString(text).replace(marker, QStringLiteral("\\1")) : text;
    while (plain.endsWith(QLatin1Char(':')) || plain.endsWith(QLatin1Char(' ')))
        plain.chop(1);
    return plain;
}
} // namespace

QString fieldCaption(const WindowControls& controls, const QString& column) {
    if (column == QLatin1String("memSummary"))
        return QCoreApplication::translate("UndoHistory", "Summary");
    QWidget* control = fieldControl(controls, column);
    if (!control)
        return column;
    // Option buttons are named by their frame ("Disc Format"), not by one option.
    if (qobject_cast<QRadioButton*>(control))
        if (auto* frame = qobject_cast<QGroupBox*>(control->parentWidget()))
            return plainCaption(frame->title(), true);
    if (!control->accessibleName().isEmpty())
        return plainCaption(control->accessibleName(), false);
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return plainCaption(box->text(), true);
    return column;
}
