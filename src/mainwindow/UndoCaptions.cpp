#include "UndoCaptions.h"

#include "frmMainControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace {
QWidget* fieldControl(const frmMainControls& c, const QString& column) {
    const DiscPages& p = c.pages;
    const std::pair<const char*, QWidget*> controls[] = {
        {"strTitle", p.txtTitle},
        {"lngGenre", p.genre.combo},
        {"lngRegion", p.region.combo},
        {"lngRating", p.rating.combo},
        {"lngCaseType", p.caseType.combo},
        {"lngCurrentLocation", p.currentLocation.combo},
        {"bytUserReview", c.cboUserReview},
        {"datMovieYear", p.txtMovieYear},
        {"datDVDRelease", p.txtDVDRelease},
        {"strLocationPurchased", p.txtLocationPurchased},
        {"datDatePurchased", p.txtDatePurchased},
        {"curCost", p.txtCost},
        {"strStudio", p.txtStudio},
        {"strDirector", p.txtDirector},
        {"intRunningTime", p.txtRunningTime},
        {"blnWidescreen", p.chkWidescreen},
        {"blnFullFrame", p.chkFullFrame},
        {"blnPanScan", p.chkPanScan},
        {"bln169", p.chk169},
        {"dblRatio", p.txtRatio},
        {"blnNTSCPAL", p.optNTSC},
        {"blnEnglish", p.chkEnglish},
        {"blnFrench", p.chkFrench},
        {"blnGerman", p.chkGerman},
        {"blnSpanish", p.chkSpanish},
        {"blnPortugese", p.chkPortugese},
        {"blnJapanese", p.chkJapanese},
        {"blnChinese", p.chkChinese},
        {"blnSubtitleOther", p.chkSubTitleOther},
        {"blnStereo", p.chkStereo},
        {"blnDolbySurround", p.chkDolbySurround},
        {"blnDolbyProLogic", p.chkDolbyProLogic},
        {"blnDD51", p.chkdd51},
        {"blnDDEx", p.chkDDEx},
        {"blnDTS", p.chkDTS},
        {"blnSDDS", p.chkSDDS},
        {"blnAudioOther", p.chkAudioOther},
        {"blnSceneAccess", p.chkSceneAccess},
        {"blnAnimatedMenus", p.chkAnimatedMenus},
        {"blnMakingOf", p.chkMakingOf},
        {"blnCommentary", p.chkCommentary},
        {"blnDeletedScenes", p.chkDeletedScenes},
        {"blnTheatricalTrailer", p.chkTheatricalTrailer},
        {"blnStarBios", p.chkBios},
        {"blnDVDRom", p.chkDVDROM},
        {"bytDiscFormat", p.optDualLayer}};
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

QString fieldCaption(const frmMainControls& controls, const QString& column) {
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
