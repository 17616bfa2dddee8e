#pragma once

#include "DiscPages.h"

#include <QList>
#include <QString>

class DiscTree;
class QAction;
class QGroupBox;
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
    QGroupBox *fraGeneral = nullptr, *fraCoversSummary = nullptr, *fraAudioVideo = nullptr,
              *fraFeatures = nullptr;
    QComboBox* cboUserReview = nullptr;
    QPushButton *btnFrontBack = nullptr, *btnLoadPicture = nullptr;

    QAction *mnuFile = nullptr, *mnuNewDVD = nullptr, *mnuDeleteDVD = nullptr, *mnuSeparator1 = nullptr,
            *mnuExporttoExcel = nullptr, *mnuExportToFile = nullptr, *mnuSeparator2 = nullptr,
            *mnuPrintDVDList = nullptr, *mnuAbout = nullptr;

    QList<QObject*> registry;

    // Names the control, registers it and returns it.
    template <typename T> T* named(T* control, const char* name) {
        control->setObjectName(QString::fromLatin1(name));
        registry.append(control);
        return control;
    }
};
