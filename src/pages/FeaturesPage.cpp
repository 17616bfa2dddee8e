/*
 * Builds the Features page: a frame of extra-feature check boxes beside a frame of three disc
 * format options. The format is stored as 1, 2 or 3, which is the option's position in formats()
 * plus one. The order of that array therefore ties each option to its number when the format is
 * reported, shown and restored.
 */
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
    : DiscPage(QCoreApplication::translate("MainWindow", "Features"), "fraFeatures", pages, registry,
               parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 4);
    QGroupBox* extras = buildExtras();
    QGroupBox* format = buildFormat();
    grid->addWidget(extras, 0, 0);
    grid->addWidget(format, 0, 1, Qt::AlignTop);
    // Row 1 takes the spare height, so both frames stay at the top of the page.
    grid->setRowStretch(1, 1);
}

QGroupBox* FeaturesPage::buildExtras() {
    ControlRegistry& r = m_registry;
    QGroupBox* extras =
        innerFrame(r, this, "Frame4", QCoreApplication::translate("MainWindow", "Disc Extras"));
    addFlagBoxes(flagChecks(r, extras));
    return extras;
}

// A click on a format reports it at once.
QGroupBox* FeaturesPage::buildFormat() {
    ControlRegistry& r = m_registry;
    DiscPages& p = m_pages;
    QGroupBox* format =
        innerFrame(r, this, "Frame5", QCoreApplication::translate("MainWindow", "Disc Format"));
    p.dualLayerOption =
        named(r, new QRadioButton(QCoreApplication::translate("MainWindow", "Dual Layer"), format),
              "optDualLayer");
    p.dualSidedOption =
        named(r, new QRadioButton(QCoreApplication::translate("MainWindow", "Dual-Sided"), format),
              "optDualSided");
    p.flipperOption =
        named(r, new QRadioButton(QCoreApplication::translate("MainWindow", "Flipper"), format),
              "optFlipper");
    // formats() reads the pointers set just above, so the options must already exist at this
    // point.
    for (QRadioButton* option : formats()) {
        format->layout()->addWidget(option);
        connect(option, &QRadioButton::clicked, this, guarded([this] {
                    const std::array<QRadioButton*, 3> options = formats();
                    const auto checked =
                        std::find_if(options.cbegin(), options.cend(),
                                     [](QRadioButton* o) { return o->isChecked(); });
                    // Nothing is reported when no option is checked.
                    if (checked != options.cend())
                        report(fieldColumn(&DiscValues::discFormat),
                               QVariant::fromValue(quint8(checked - options.cbegin() + 1)));
                }));
    }
    return format;
}

std::array<QRadioButton*, 3> FeaturesPage::formats() const {
    return {m_pages.dualLayerOption, m_pages.dualSidedOption, m_pages.flipperOption};
}

// A format other than 1 to 3 leaves the options as they were.
void FeaturesPage::showDisc(const DiscValues& v) {
    showFlags(v);
    // Only 1 to 3 index the array after the minus one, so 0 and larger values are kept out of it.
    if (v.discFormat >= 1 && v.discFormat <= 3)
        showOption(formats()[v.discFormat - 1]);
}

// A refused format shows the stored one, or none when it is not 1 to 3.
void FeaturesPage::showStored(const DiscColumn* field, const DiscValues& stored) {
    DiscPage::showStored(field, stored);
    if (field != fieldColumn(&DiscValues::discFormat))
        return;
    const std::array<QRadioButton*, 3> options = formats();
    QRadioButton* shown = stored.discFormat >= 1 && stored.discFormat <= 3
                              ? options[stored.discFormat - 1]
                              : nullptr;
    showStoredOption({options[0], options[1], options[2]}, shown);
}
