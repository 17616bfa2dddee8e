#pragma once

#include "DiscPage.h"

#include <array>

class QRadioButton;

// The Features page (fraFeatures): the disc extras and the disc format.
class FeaturesPage : public DiscPage {
    Q_OBJECT
public:
    FeaturesPage(DiscPages& pages, ControlRegistry& registry, QWidget* parent);

    void showDisc(const DiscValues& values) override;
    void showStored(const DiscColumn* field, const DiscValues& stored) override;

private:
    QGroupBox* buildExtras();
    QGroupBox* buildFormat();
    // The options of formats 1 to 3.
    std::array<QRadioButton*, 3> formats() const;
};
