#include "ControlStates.h"

#include "ControlEvents.h"
#include "frmMainControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QWidget>

namespace {
enum class Rest { Enable, Disable };

void setEnabled(QObject* control, bool enabled) {
    if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setEnabled(enabled);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setEnabled(enabled);
}

// Delete DVD is available exactly when there is a DVD it would delete; the
// window keeps it so (frmMain::refreshDeleteCommand).
bool keptByTheWindow(const QObject* control) {
    const QString name = control->objectName();
    return name == QLatin1String("btnDelete") || name == QLatin1String("mnuDeleteDVD");
}

// Enables the named controls and treats every other one as the rest says;
// menu items are left alone unless named.
void applyState(frmMainControls& controls, const QSet<QString>& enabled, Rest rest) {
    for (QObject* control : std::as_const(controls.registry)) {
        const QString name = control->objectName();
        if (keptByTheWindow(control))
            continue;
        if (enabled.contains(name))
            setEnabled(control, true);
        else if (!name.startsWith(QLatin1String("mnu")))
            setEnabled(control, rest == Rest::Enable);
    }
}
} // namespace

void enableAllControls(frmMainControls& controls) {
    for (QObject* control : std::as_const(controls.registry))
        if (!keptByTheWindow(control))
            setEnabled(control, true);
}

void setNewDVDState(frmMainControls& controls) {
    applyState(controls,
               {"treDiscs", "btnNew", "txtTitle", "tabMain", "fraGeneral", "fraSort", "lblTitle"},
               Rest::Disable);
}

void setBrowseState(frmMainControls& controls) {
    applyState(controls,
               {"treDiscs", "btnNew", "tabMain", "mnuAbout", "fraSort", "optNoSort",
                "optGenreSort", "optRegionSort", "optRatingSort"},
               Rest::Disable);
}

void clearFields(frmMainControls& controls) {
    DiscPages& p = controls.pages;
    auto uncheck = [](std::initializer_list<QCheckBox*> boxes) {
        for (QCheckBox* box : boxes)
            box->setChecked(false);
    };
    p.txtTitle->setText(QString());
    p.genre.combo->setCurrentIndex(-1);
    for (QLabel* star : p.picStar)
        star->setVisible(false);
    p.txtMovieYear->setText(QString());
    p.txtDVDRelease->setText(QString());
    for (const LookupBinding* list : {&p.region, &p.rating, &p.caseType, &p.currentLocation})
        list->combo->setCurrentIndex(-1);
    for (QLineEdit* box : {p.txtLocationPurchased, p.txtDatePurchased, p.txtCost, p.txtStudio, p.txtDirector})
        box->setText(QString());
    uncheck({p.chkWidescreen, p.chkFullFrame, p.chkPanScan, p.chk169});
    p.txtRatio->setText(QString());
    p.txtRunningTime->setText(QString());
    selectOptionFromCode(p.optNTSC);
    uncheck({p.chkEnglish, p.chkFrench, p.chkGerman, p.chkSpanish, p.chkPortugese, p.chkJapanese,
             p.chkChinese, p.chkSubTitleOther});
    uncheck({p.chkStereo, p.chkDolbySurround, p.chkDolbyProLogic, p.chkdd51, p.chkDDEx, p.chkDTS,
             p.chkSDDS, p.chkAudioOther});
    uncheck({p.chkSceneAccess, p.chkAnimatedMenus, p.chkMakingOf, p.chkCommentary, p.chkDeletedScenes,
             p.chkTheatricalTrailer, p.chkBios});
    selectOptionFromCode(p.optDualLayer);
}
