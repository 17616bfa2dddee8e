// The text boxes and check boxes: each is checked when the focus is about to
// leave it, and an accepted edit is written to the current DVD at once.
#include "DiscTree.h"
#include "FocusValidator.h"
#include "Guarded.h"
#include "MsgBox.h"
#include "RegionalText.h"
#include "WindowSettings.h"
#include "WriteRefusals.h"
#include "fillTree.h"
#include "frmMain.h"
#include "parseTime.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabBar>
#include <optional>

namespace {
const char* const kNewTitleMessage =
    QT_TRANSLATE_NOOP("frmMain", "DVD Title must have 1 or more characters");
const char* const kTitleMessage = QT_TRANSLATE_NOOP(
    "frmMain",
    "Cannot update, DVD Title must have more than 1 character and less than 150 characters");

bool refuse(const QString& message) {
    MsgBox::show(message);
    return false;
}

// An empty box is accepted and writes nothing; any other text must convert.
template <typename T>
FocusValidator::Check
convertedBox(QLineEdit* box, std::optional<T> (*convert)(const QString&, const QLocale&),
             const std::unique_ptr<clsDVD>& dvd, void (clsDVD::*write)(T), const char* message) {
    return [=, &dvd] {
        const QString strText = box->text();
        if (strText.isEmpty())
            return true;
        const std::optional<T> value = convert(strText, QLocale::system());
        if (!value)
            return refuse(QCoreApplication::translate("frmMain", message));
        (dvd.get()->*write)(*value);
        return storedOrShown(dvd->lastWrite(), RetryBy::LeavingTheBox);
    };
}
} // namespace

void frmMain::closeEvent(QCloseEvent* event) {
    runGuarded([&] {
        if (!m_validator->validateFocusedEditor()) {
            event->ignore();
            return;
        }
        WindowSettings::save(*this);
        QMainWindow::closeEvent(event);
    });
}

void frmMain::wireEditors() {
    m_validator = new FocusValidator(this);
    // The tab strip takes the focus on a click, so turning to it leaves the editor.
    m_c.pages.tabMain->setFocusPolicy(Qt::StrongFocus);
    // Turning the wheel over a list or the tree scrolls or chooses without
    // taking the focus from the editor being typed in.
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
    m_validator->registerEditor(m_c.pages.txtTitle, [this] { return txtTitle_Validate(); });
    wirePlainTextBoxes();
    wireConvertedBoxes();
    wireCheckBoxes();
}

bool frmMain::txtTitle_Validate() {
    const QString strText = m_c.pages.txtTitle->text();
    const qsizetype n = strText.size();
    if (m_global.editMode == EditMode::NewEntry)
        return n > 0 || refuse(tr(kNewTitleMessage));
    if (m_global.editMode != EditMode::Editing)
        return true;
    if (n < 1 || n >= 150)
        return refuse(tr(kTitleMessage));
    clsDVD& dvd = *m_global.currentDVD;
    dvd.setStrTitle(strText);
    if (!storedOrShown(dvd.lastWrite(), RetryBy::LeavingTheBox))
        return false;
    // The DVD's own node, even while a category node is the selected one.
    TreeNode* node = m_c.treDiscs->nodes().find(kDVDNodePrefix + QString::number(dvd.lngID()));
    if (node)
        m_c.treDiscs->nodes().setText(node, dvd.strTitle());
    return true;
}

void frmMain::wirePlainTextBoxes() {
    const std::pair<QLineEdit*, void (clsDVD::*)(const QString&)> boxes[] = {
        {m_c.pages.txtDirector, &clsDVD::setStrDirector},
        {m_c.pages.txtStudio, &clsDVD::setStrStudio},
        {m_c.pages.txtLocationPurchased, &clsDVD::setStrLocationPurchased},
    };
    for (const auto& [box, write] : boxes)
        m_validator->registerEditor(box, [this, box = box, write = write] {
            clsDVD& dvd = *m_global.currentDVD;
            (dvd.*write)(box->text());
            return storedOrShown(dvd.lastWrite(), RetryBy::LeavingTheBox);
        });
}

void frmMain::wireConvertedBoxes() {
    const DiscPages& p = m_c.pages;
    const std::unique_ptr<clsDVD>& dvd = m_global.currentDVD;
    FocusValidator& v = *m_validator;
    v.registerEditor(p.txtCost,
                     convertedBox(p.txtCost, &moneyTextValue, dvd, &clsDVD::setCurCost,
                                  QT_TRANSLATE_NOOP("frmMain", "Cost must be a number")));
    v.registerEditor(p.txtDatePurchased,
                     convertedBox(p.txtDatePurchased, &dateTextValue, dvd,
                                  &clsDVD::setDatDatePurchased,
                                  QT_TRANSLATE_NOOP("frmMain", "Date purchased must be a date")));
    v.registerEditor(p.txtMovieYear,
                     convertedBox(p.txtMovieYear, &yearTextValue, dvd, &clsDVD::setDatMovieYear,
                                  QT_TRANSLATE_NOOP("frmMain", "Movie year must be a year")));
    v.registerEditor(p.txtDVDRelease,
                     convertedBox(p.txtDVDRelease, &yearTextValue, dvd, &clsDVD::setDatDVDRelease,
                                  QT_TRANSLATE_NOOP("frmMain", "DVD release must be a year")));
    v.registerEditor(p.txtRatio,
                     convertedBox(p.txtRatio, &numericTextValue, dvd, &clsDVD::setDblRatio,
                                  QT_TRANSLATE_NOOP("frmMain", "Ratio must be a number")));
    v.registerEditor(p.txtRunningTime, [this] { return txtRunningTime_Validate(); });
}

bool frmMain::txtRunningTime_Validate() {
    const QString strText = m_c.pages.txtRunningTime->text();
    if (strText.isEmpty())
        return true;
    const qint16 seconds = parseTime(strText);
    if (seconds == -1)
        return refuse(tr(qPrintable(runningTimeMessage)));
    m_global.currentDVD->setIntRunningTime(seconds);
    return storedOrShown(m_global.currentDVD->lastWrite(), RetryBy::LeavingTheBox);
}

// Leaving a check box writes its state to its flag; only the file can
// refuse it, and the box then shows the stored state again.
void frmMain::wireCheckBoxes() {
    const DiscPages& p = m_c.pages;
    const struct {
        QCheckBox* box;
        void (clsDVD::*write)(bool);
        bool DiscValues::*stored;
    } boxes[] = {
        {p.chkWidescreen, &clsDVD::setBlnWidescreen, &DiscValues::blnWidescreen},
        {p.chkFullFrame, &clsDVD::setBlnFullFrame, &DiscValues::blnFullFrame},
        {p.chkPanScan, &clsDVD::setBlnPanScan, &DiscValues::blnPanScan},
        {p.chk169, &clsDVD::setBln169, &DiscValues::bln169},
        {p.chkEnglish, &clsDVD::setBlnEnglish, &DiscValues::blnEnglish},
        {p.chkFrench, &clsDVD::setBlnFrench, &DiscValues::blnFrench},
        {p.chkGerman, &clsDVD::setBlnGerman, &DiscValues::blnGerman},
        {p.chkSpanish, &clsDVD::setBlnSpanish, &DiscValues::blnSpanish},
        {p.chkPortugese, &clsDVD::setBlnPortugese, &DiscValues::blnPortugese},
        {p.chkJapanese, &clsDVD::setBlnJapanese, &DiscValues::blnJapanese},
        {p.chkChinese, &clsDVD::setBlnChinese, &DiscValues::blnChinese},
        {p.chkSubTitleOther, &clsDVD::setBlnSubtitleOther, &DiscValues::blnSubtitleOther},
        {p.chkStereo, &clsDVD::setBlnStereo, &DiscValues::blnStereo},
        {p.chkDolbySurround, &clsDVD::setBlnDolbySurround, &DiscValues::blnDolbySurround},
        {p.chkDolbyProLogic, &clsDVD::setBlnDolbyProLogic, &DiscValues::blnDolbyProLogic},
        {p.chkdd51, &clsDVD::setBlnDD51, &DiscValues::blnDD51},
        {p.chkDDEx, &clsDVD::setBlnDDEx, &DiscValues::blnDDEx},
        {p.chkDTS, &clsDVD::setBlnDTS, &DiscValues::blnDTS},
        {p.chkSDDS, &clsDVD::setBlnSDDS, &DiscValues::blnSDDS},
        {p.chkAudioOther, &clsDVD::setBlnAudioOther, &DiscValues::blnAudioOther},
        {p.chkSceneAccess, &clsDVD::setBlnSceneAccess, &DiscValues::blnSceneAccess},
        {p.chkAnimatedMenus, &clsDVD::setBlnAnimatedMenus, &DiscValues::blnAnimatedMenus},
        {p.chkMakingOf, &clsDVD::setBlnMakingOf, &DiscValues::blnMakingOf},
        {p.chkCommentary, &clsDVD::setBlnCommentary, &DiscValues::blnCommentary},
        {p.chkDeletedScenes, &clsDVD::setBlnDeletedScenes, &DiscValues::blnDeletedScenes},
        {p.chkTheatricalTrailer, &clsDVD::setBlnTheatricalTrailer,
         &DiscValues::blnTheatricalTrailer},
        {p.chkBios, &clsDVD::setBlnStarBios, &DiscValues::blnStarBios},
        {p.chkDVDROM, &clsDVD::setBlnDVDRom, &DiscValues::blnDVDRom},
    };
    for (const auto& [box, write, stored] : boxes)
        m_validator->registerEditor(box, [this, box = box, write = write, stored = stored] {
            clsDVD& dvd = *m_global.currentDVD;
            (dvd.*write)(box->checkState() != Qt::Unchecked);
            if (storedOrShown(dvd.lastWrite(), RetryBy::ChangingAgain))
                return true;
            showStoredCheck(box, dvd.values().*stored);
            return false;
        });
}
