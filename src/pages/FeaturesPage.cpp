#include "FeaturesPage.h"

#include "CheckBoxes.h"
#include "DiscPages.h"
#include "Guarded.h"
#include "ShownValues.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLayout>
#include <QRadioButton>
#include <algorithm>

FeaturesPage::FeaturesPage(DiscPages& pages, ControlRegistry& registry, QWidget* parent)
    : DiscPage(QCoreApplication::translate("frmMain", "Features"), "fraFeatures", pages, registry,
               parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 4);
    QGroupBox* extras = buildExtras();
    QGroupBox* format = buildFormat();
    grid->addWidget(extras, 0, 0);
    grid->addWidget(format, 0, 1, Qt::AlignTop);
    grid->setRowStretch(1, 1);
}

QGroupBox* FeaturesPage::buildExtras() {
    ControlRegistry& r = m_registry;
    DiscPages& p = m_pages;
    QGroupBox* extras =
        innerFrame(r, this, "Frame4", QCoreApplication::translate("frmMain", "Disc Extras"));
    p.chkSceneAccess =
        check(r, extras, "chkSceneAccess", QCoreApplication::translate("frmMain", "Scene Access"));
    p.chkAnimatedMenus = check(r, extras, "chkAnimatedMenus",
                               QCoreApplication::translate("frmMain", "Animated Menus"));
    p.chkMakingOf = check(r, extras, "chkMakingOf",
                          QCoreApplication::translate("frmMain", "\"Making Of\" Documentary"));
    p.chkCommentary =
        check(r, extras, "chkCommentary", QCoreApplication::translate("frmMain", "Commentary"));
    p.chkDeletedScenes = check(r, extras, "chkDeletedScenes",
                               QCoreApplication::translate("frmMain", "Deleted Scenes"));
    p.chkTheatricalTrailer = check(r, extras, "chkTheatricalTrailer",
                                   QCoreApplication::translate("frmMain", "Theatrical Trailer"));
    p.chkBios = check(r, extras, "chkBios", QCoreApplication::translate("frmMain", "Star Bios"));
    p.chkDVDROM =
        check(r, extras, "chkDVDROM", QCoreApplication::translate("frmMain", "DVD-ROM Content"));
    addFlagBoxes({{p.chkSceneAccess, &DiscValues::blnSceneAccess},
                  {p.chkAnimatedMenus, &DiscValues::blnAnimatedMenus},
                  {p.chkMakingOf, &DiscValues::blnMakingOf},
                  {p.chkCommentary, &DiscValues::blnCommentary},
                  {p.chkDeletedScenes, &DiscValues::blnDeletedScenes},
                  {p.chkTheatricalTrailer, &DiscValues::blnTheatricalTrailer},
                  {p.chkBios, &DiscValues::blnStarBios},
                  {p.chkDVDROM, &DiscValues::blnDVDRom}});
    return extras;
}

// A click on a format reports it at once.
QGroupBox* FeaturesPage::buildFormat() {
    ControlRegistry& r = m_registry;
    DiscPages& p = m_pages;
    QGroupBox* format =
        innerFrame(r, this, "Frame5", QCoreApplication::translate("frmMain", "Disc Format"));
    p.optDualLayer =
        named(r, new QRadioButton(QCoreApplication::translate("frmMain", "Dual Layer"), format),
              "optDualLayer");
    p.optDualSided =
        named(r, new QRadioButton(QCoreApplication::translate("frmMain", "Dual-Sided"), format),
              "optDualSided");
    p.optFlipper =
        named(r, new QRadioButton(QCoreApplication::translate("frmMain", "Flipper"), format),
              "optFlipper");
    for (QRadioButton* option : formats()) {
        format->layout()->addWidget(option);
        connect(option, &QRadioButton::clicked, this, guarded([this] {
                    const std::array<QRadioButton*, 3> options = formats();
                    const auto checked =
                        std::find_if(options.cbegin(), options.cend(),
                                     [](QRadioButton* o) { return o->isChecked(); });
                    if (checked != options.cend())
                        report(fieldColumn(&DiscValues::bytDiscFormat),
                               QVariant::fromValue(quint8(checked - options.cbegin() + 1)));
                }));
    }
    return format;
}

std::array<QRadioButton*, 3> FeaturesPage::formats() const {
    return {m_pages.optDualLayer, m_pages.optDualSided, m_pages.optFlipper};
}

// A format other than 1 to 3 leaves the options as they were.
void FeaturesPage::showDisc(const DiscValues& v) {
    showFlags(v);
    if (v.bytDiscFormat >= 1 && v.bytDiscFormat <= 3)
        showOption(formats()[v.bytDiscFormat - 1]);
}

// A refused format shows the stored one, or none when it is not 1 to 3.
void FeaturesPage::showStored(const DiscColumn* field, const DiscValues& stored) {
    DiscPage::showStored(field, stored);
    if (field != fieldColumn(&DiscValues::bytDiscFormat))
        return;
    const std::array<QRadioButton*, 3> options = formats();
    QRadioButton* shown = stored.bytDiscFormat >= 1 && stored.bytDiscFormat <= 3
                              ? options[stored.bytDiscFormat - 1]
                              : nullptr;
    showStoredOption({options[0], options[1], options[2]}, shown);
}
