// The text boxes and check boxes: each is checked when the focus is about to
// leave it, and an accepted edit is written to the current DVD at once.
#include "DiscTree.h"
#include "FocusValidator.h"
#include "MsgBox.h"
#include "RegionalText.h"
#include "WindowSettings.h"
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

bool refuse(const QString& strMessage) {
    MsgBox::show(strMessage);
    return false;
}

// An empty box is accepted and writes nothing; any other text must convert.
template <typename T>
FocusValidator::Check
convertedBox(QLineEdit* box, std::optional<T> (*convert)(const QString&, const QLocale&),
             const std::unique_ptr<clsDVD>& dvd, void (clsDVD::*write)(T), const char* strMessage) {
    return [=, &dvd] {
        const QString strText = box->text();
        if (strText.isEmpty())
            return true;
        const std::optional<T> value = convert(strText, QLocale::system());
        if (!value)
            return refuse(QCoreApplication::translate("frmMain", strMessage));
        (dvd.get()->*write)(*value);
        return true;
    };
}
} // namespace

void frmMain::closeEvent(QCloseEvent* event) {
    if (!m_validator->validateFocusedEditor()) {
        event->ignore();
        return;
    }
    WindowSettings::save(*this);
    QMainWindow::closeEvent(event);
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
    if (m_global.intEditMode == 1)
        return n > 0 || refuse(tr(kNewTitleMessage));
    if (m_global.intEditMode != 2)
        return true;
    if (n < 1 || n >= 150)
        return refuse(tr(kTitleMessage));
    clsDVD& dvd = *m_global.objCurrentDVD;
    dvd.setStrTitle(strText);
    // The DVD's own node, even while a category node is the selected one.
    TreeNode* node = m_c.treDiscs->Nodes().Find(kDVDNodePrefix + QString::number(dvd.lngID()));
    if (node)
        m_c.treDiscs->Nodes().setText(node, dvd.strTitle());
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
            (m_global.objCurrentDVD.get()->*write)(box->text());
            return true;
        });
}

void frmMain::wireConvertedBoxes() {
    const DiscPages& p = m_c.pages;
    const std::unique_ptr<clsDVD>& dvd = m_global.objCurrentDVD;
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
    const qint16 intSeconds = parseTime(strText);
    if (intSeconds == -1)
        return refuse(tr(qPrintable(strRunningTimeMessage)));
    m_global.objCurrentDVD->setIntRunningTime(intSeconds);
    return true;
}

// A check box never refuses: leaving it writes its state to its flag.
void frmMain::wireCheckBoxes() {
    const DiscPages& p = m_c.pages;
    const std::pair<QCheckBox*, void (clsDVD::*)(bool)> boxes[] = {
        {p.chkWidescreen, &clsDVD::setBlnWidescreen},
        {p.chkFullFrame, &clsDVD::setBlnFullFrame},
        {p.chkPanScan, &clsDVD::setBlnPanScan},
        {p.chk169, &clsDVD::setBln169},
        {p.chkEnglish, &clsDVD::setBlnEnglish},
        {p.chkFrench, &clsDVD::setBlnFrench},
        {p.chkGerman, &clsDVD::setBlnGerman},
        {p.chkSpanish, &clsDVD::setBlnSpanish},
        {p.chkPortugese, &clsDVD::setBlnPortugese},
        {p.chkJapanese, &clsDVD::setBlnJapanese},
        {p.chkChinese, &clsDVD::setBlnChinese},
        {p.chkSubTitleOther, &clsDVD::setBlnSubtitleOther},
        {p.chkStereo, &clsDVD::setBlnStereo},
        {p.chkDolbySurround, &clsDVD::setBlnDolbySurround},
        {p.chkDolbyProLogic, &clsDVD::setBlnDolbyProLogic},
        {p.chkdd51, &clsDVD::setBlnDD51},
        {p.chkDDEx, &clsDVD::setBlnDDEx},
        {p.chkDTS, &clsDVD::setBlnDTS},
        {p.chkSDDS, &clsDVD::setBlnSDDS},
        {p.chkAudioOther, &clsDVD::setBlnAudioOther},
        {p.chkSceneAccess, &clsDVD::setBlnSceneAccess},
        {p.chkAnimatedMenus, &clsDVD::setBlnAnimatedMenus},
        {p.chkMakingOf, &clsDVD::setBlnMakingOf},
        {p.chkCommentary, &clsDVD::setBlnCommentary},
        {p.chkDeletedScenes, &clsDVD::setBlnDeletedScenes},
        {p.chkTheatricalTrailer, &clsDVD::setBlnTheatricalTrailer},
        {p.chkBios, &clsDVD::setBlnStarBios},
        {p.chkDVDROM, &clsDVD::setBlnDVDRom},
    };
    for (const auto& [box, write] : boxes)
        m_validator->registerEditor(box, [this, box = box, write = write] {
            (m_global.objCurrentDVD.get()->*write)(box->checkState() != Qt::Unchecked);
            return true;
        });
}
