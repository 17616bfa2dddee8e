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
struct WindowControls {
    DiscPages pages;

    QGroupBox* sortBox = nullptr;
    QRadioButton *noSortOption = nullptr, *genreSortOption = nullptr, *regionSortOption = nullptr,
                 *ratingSortOption = nullptr;
    DiscTree* tree = nullptr;
    QPushButton *newButton = nullptr, *deleteButton = nullptr, *addButton = nullptr;
    GeneralPage* generalPage = nullptr;
    CoverPage* coverPage = nullptr;
    AudioVideoPage* audioVideoPage = nullptr;
    FeaturesPage* featuresPage = nullptr;
    QComboBox* userReviewList = nullptr;
    QPushButton *frontBackButton = nullptr, *loadPictureButton = nullptr;

    QAction *fileMenuAction = nullptr, *newDiscAction = nullptr, *deleteDiscAction = nullptr, *separator1 = nullptr,
            *separator2 = nullptr, *printListAction = nullptr, *aboutAction = nullptr;

    ControlRegistry registry;

    // Names the control, registers it and returns it.
    template <typename T> T* named(T* control, const char* name) {
        return ::named(registry, control, name);
    }
};

// The tag of the selected tab: "General", "Cover", "AudioVideo" or "Features".
QString selectedTabTag(const QTabBar* tabs);
