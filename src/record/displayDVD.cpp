// Showing the current DVD on the page of the selected tab.
#include "CoverPicture.h"
#include "DiscPages.h"
#include "RegionalText.h"
#include "clsDVD.h"
#include "discCode.h"
#include "globalCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>

// The page to fill is chosen by this text; a tab with no data gives an empty tag, which matches no
// page.
QString selectedTabTag(const QTabBar* tabMain) {
    return tabMain->tabData(tabMain->currentIndex()).toString();
}

namespace {

// Showing is not editing: the controls are set with their signals blocked,
// so no handler runs and nothing is written. An id the list does not know
// shows no selection.
void showLookup(const LookupBinding& list, qint32 lngID) {
    // findItemIndex counts from 1 and the combo from 0, so an id found at position 3 selects combo
    // item 2; an id of 0 or less is never sought.
    const qint16 p = lngID > 0 ? findItemIndex(*list.ids, *list.count, lngID) : -1;
    const QSignalBlocker blocker(list.combo);
    list.combo->setCurrentIndex(p < 0 ? -1 : p - 1);
}

void showOption(QRadioButton* option) {
    // Blocked like the lookups, so checking the option runs no handler.
    const QSignalBlocker blocker(option);
    option->setChecked(true);
}

void showCheck(QCheckBox* box, bool value) {
    box->setCheckState(clsDVD::blnToCheckValue(value) ? Qt::Checked : Qt::Unchecked);
}

// A date value of 0 is a date not set, so it shows an empty field rather than a formatted 0.
QString dateOrEmpty(double value, QString (*format)(double)) {
    return value != 0 ? format(value) : QString();
}

// Plain functions taking a double, so they can be passed as dateOrEmpty's format.
QString yearOf(double value) {
    return yearText(value);
}
QString fullDate(double value) {
    return dateText(value);
}

void showGeneral(const DiscValues& v, DiscPages& p) {
    p.txtTitle->setText(v.strTitle);
    showLookup(p.genre, v.lngGenre);
    // Every star is hidden first, then the first bytUserReview are shown: a review of 3 shows
    // stars 0 to 2, and the bound on picStar's size keeps a larger review in range.
    for (QLabel* star : p.picStar)
        star->setVisible(false);
    for (int i = 0; i < v.bytUserReview && i < int(p.picStar.size()); ++i)
        p.picStar[size_t(i)]->setVisible(true);
    p.txtMovieYear->setText(dateOrEmpty(v.datMovieYear, yearOf));
    p.txtDVDRelease->setText(dateOrEmpty(v.datDVDRelease, yearOf));
    showLookup(p.region, v.lngRegion);
    showLookup(p.rating, v.lngRating);
    showLookup(p.caseType, v.lngCaseType);
    showLookup(p.currentLocation, v.lngCurrentLocation);
    p.txtLocationPurchased->setText(v.strLocationPurchased);
    p.txtDatePurchased->setText(dateOrEmpty(v.datDatePurchased, fullDate));
    // The symbol is read from the regional settings each time the page is filled.
    p.txtCost->setText(costText(v.curCost, globalCode::GetRegionalCurrencySymbol()));
    p.txtStudio->setText(v.strStudio);
    p.txtDirector->setText(v.strDirector);
    p.txtRunningTime->setText(runningTimeText(v.intRunningTime));
}

void showAudioVideo(const DiscValues& v, DiscPages& p) {
    showCheck(p.chkWidescreen, v.blnWidescreen);
    showCheck(p.chkFullFrame, v.blnFullFrame);
    showCheck(p.chkPanScan, v.blnPanScan);
    showCheck(p.chk169, v.bln169);
    p.txtRatio->setText(ratioText(v.dblRatio));
    // True picks NTSC and false PAL, so one of the two is always checked.
    showOption(v.blnNTSCPAL ? p.optNTSC : p.optPAL);
    showCheck(p.chkEnglish, v.blnEnglish);
    showCheck(p.chkFrench, v.blnFrench);
    showCheck(p.chkGerman, v.blnGerman);
    showCheck(p.chkSpanish, v.blnSpanish);
    showCheck(p.chkPortugese, v.blnPortugese);
    showCheck(p.chkJapanese, v.blnJapanese);
    showCheck(p.chkChinese, v.blnChinese);
    showCheck(p.chkSubTitleOther, v.blnSubtitleOther);
    showCheck(p.chkStereo, v.blnStereo);
    showCheck(p.chkDolbySurround, v.blnDolbySurround);
    showCheck(p.chkDolbyProLogic, v.blnDolbyProLogic);
    showCheck(p.chkdd51, v.blnDD51);
    showCheck(p.chkDDEx, v.blnDDEx);
    showCheck(p.chkDTS, v.blnDTS);
    showCheck(p.chkSDDS, v.blnSDDS);
    showCheck(p.chkAudioOther, v.blnAudioOther);
}

void showFeatures(const DiscValues& v, DiscPages& p) {
    showCheck(p.chkSceneAccess, v.blnSceneAccess);
    showCheck(p.chkAnimatedMenus, v.blnAnimatedMenus);
    showCheck(p.chkMakingOf, v.blnMakingOf);
    showCheck(p.chkCommentary, v.blnCommentary);
    showCheck(p.chkDeletedScenes, v.blnDeletedScenes);
    showCheck(p.chkTheatricalTrailer, v.blnTheatricalTrailer);
    showCheck(p.chkBios, v.blnStarBios);
    showCheck(p.chkDVDROM, v.blnDVDRom);
    // Formats 1, 2 and 3 each check one option; any other value checks none and leaves the options
    // as they were.
    if (v.bytDiscFormat == 1)
        showOption(p.optDualLayer);
    else if (v.bytDiscFormat == 2)
        showOption(p.optDualSided);
    else if (v.bytDiscFormat == 3)
        showOption(p.optFlipper);
}

} // namespace

void clsDVD::displayDVD(DiscPages& pages) {
    // With no DVD open the pages keep whatever they showed before.
    if (!m_record)
        return;
    // Only the selected tab's page is filled; a tag matching none of the four fills nothing.
    const QString tag = selectedTabTag(pages.tabMain);
    if (tag == QLatin1String("General")) {
        showGeneral(m_values, pages);
    } else if (tag == QLatin1String("Cover")) {
        pages.lblCover->setText(QCoreApplication::translate("clsDVD", "Front Cover"));
        // The Cover page always opens on the front picture; displayCover sets the same label
        // again.
        displayCover(pages, true);
        pages.txtSummary->setPlainText(m_values.memSummary);
    } else if (tag == QLatin1String("AudioVideo")) {
        showAudioVideo(m_values, pages);
    } else if (tag == QLatin1String("Features")) {
        showFeatures(m_values, pages);
    }
}

// Pictures are decoded from the stored bytes in memory; a temporary picture
// file left behind by older versions in a portable program folder is cleared
// away; an installed program writes nothing beside itself.
void clsDVD::displayCover(DiscPages& pages, bool front) {
    pages.lblCover->setText(front ? QCoreApplication::translate("clsDVD", "Front Cover")
                                  : QCoreApplication::translate("clsDVD", "Back Cover"));
    if (!pages.portableFolder.isEmpty())
        QFile::remove(QDir(pages.portableFolder).filePath(QStringLiteral("TempPic.jpg")));
    // coverBytes prefers a picture still waiting over the stored one, so a default cover put in by
    // showing an old row appears before it is written; bytes that do not decode give a null image
    // and an empty picture.
    const QImage image = decodeCoverPicture(coverBytes(front));
    pages.imgTmp->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    // The area keeps one size whether or not a picture is shown.
    pages.imgTmp->setFixedSize(kCoverAreaSize);
}
