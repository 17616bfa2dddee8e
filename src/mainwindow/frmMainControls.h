#pragma once

#include "AudioVideoPage.h"
#include "CoverPage.h"
#include "DiscPages.h"
#include "FeaturesPage.h"
#include "GeneralPage.h"

#include <QList>
#include <QString>

class DiscTree;
class QAction;
class QGroupBox;
class QTabBar;
class QObject;
class QPushButton;
class QRadioButton;

// Every named control of the main window. The registry lists them in the
// order they were made, widgets and menu items alike, for the control states.
struct frmMainControls {
    DiscPages pages;

    QGroupBox* fraSort = nullptr;
    QRadioButton *optNoSort = nullptr, *optGenreSort = nullptr, *optRegionSort = nullptr,
                 *optRatingSort = nullptr;
    DiscTree* treDiscs = nullptr;
    QPushButton *btnNew = nullptr, *btnDelete = nullptr, *btnAddDVD = nullptr;
    GeneralPage* fraGeneral = nullptr;
    CoverPage* fraCoversSummary = nullptr;
    AudioVideoPage* fraAudioVideo = nullptr;
    FeaturesPage* fraFeatures = nullptr;
    QComboBox* cboUserReview = nullptr;
    QPushButton *btnFrontBack = nullptr, *btnLoadPicture = nullptr;

    QAction *mnuFile = nullptr, *mnuNewDVD = nullptr, *mnuDeleteDVD = nullptr, *mnuSeparator1 = nullptr,
            *mnuExporttoExcel = nullptr, *mnuExportToFile = nullptr, *mnuSeparator2 = nullptr,
            *mnuPrintDVDList = nullptr, *mnuAbout = nullptr;

    ControlRegistry registry;

    // Names the control, registers it and returns it.
    template <typename T> T* named(T* control, const char* name) {
        return ::named(registry, control, name);
    }
};

// The tag of the selected tab: "General", "Cover", "AudioVideo" or "Features".
QString selectedTabTag(const QTabBar* tabMain);
