#include "ControlStates.h"

#include "ControlEvents.h"
#include "WindowControls.h"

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
// window keeps it so (MainWindow::refreshDeleteCommand).
bool keptByTheWindow(const QObject* control) {
    const QString name = control->objectName();
    return name == QLatin1String("btnDelete") || name == QLatin1String("mnuDeleteDVD");
}

// Enables the named controls and treats every other one as the rest says;
// menu items are left alone unless named.
void applyState(WindowControls& controls, const QSet<QString>& enabled, Rest rest) {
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

void enableAllControls(WindowControls& controls) {
    for (QObject* control : std::as_const(controls.registry))
        if (!keptByTheWindow(control))
            setEnabled(control, true);
}

void setNewDiscState(WindowControls& controls) {
    applyState(controls,
               {"treDiscs", "btnNew", "txtTitle", "tabMain", "fraGeneral", "fraSort", "lblTitle"},
               Rest::Disable);
}

void setBrowseState(WindowControls& controls) {
    applyState(controls,
               {"treDiscs", "btnNew", "tabMain", "mnuAbout", "fraSort", "optNoSort",
                "optGenreSort", "optRegionSort", "optRatingSort"},
               Rest::Disable);
}

void clearFields(WindowControls& controls) {
    DiscPages& p = controls.pages;
    auto uncheck = [](std::initializer_list<QCheckBox*> boxes) {
        for (QCheckBox* box : boxes)
            box->setChecked(false);
    };
    p.titleEdit->setText(QString());
    p.genre.combo->setCurrentIndex(-1);
    for (QLabel* star : p.stars)
        star->setVisible(false);
    p.movieYearEdit->setText(QString());
    p.dvdReleaseEdit->setText(QString());
    for (const LookupBinding* list : {&p.region, &p.rating, &p.caseType, &p.currentLocation})
        list->combo->setCurrentIndex(-1);
    for (QLineEdit* box : {p.locationPurchasedEdit, p.datePurchasedEdit, p.costEdit, p.studioEdit, p.directorEdit})
        box->setText(QString());
    uncheck({p.widescreenCheck, p.fullFrameCheck, p.panScanCheck, p.sixteenByNineCheck});
    p.ratioEdit->setText(QString());
    p.runningTimeEdit->setText(QString());
    selectOptionFromCode(p.ntscOption);
    uncheck({p.englishCheck, p.frenchCheck, p.germanCheck, p.spanishCheck, p.portugueseCheck, p.japaneseCheck,
             p.chineseCheck, p.subtitleOtherCheck});
    uncheck({p.stereoCheck, p.dolbySurroundCheck, p.dolbyProLogicCheck, p.dolbyDigital51Check, p.dolbyDigitalExCheck, p.dtsCheck,
             p.sddsCheck, p.audioOtherCheck});
    uncheck({p.sceneAccessCheck, p.animatedMenusCheck, p.makingOfCheck, p.commentaryCheck, p.deletedScenesCheck,
             p.theatricalTrailerCheck, p.starBiosCheck});
    selectOptionFromCode(p.dualLayerOption);
}
