#pragma once

#include <QString>
#include <QVector>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabBar;
class QWidget;

// A lookup list and the ids behind its items (element k belongs to item k - 1).
struct LookupBinding {
    QComboBox* combo = nullptr;
    const QVector<qint32>* ids = nullptr;
    const qint16* count = nullptr;
};

// The controls of the four detail pages, which the pages make, with the tab
// strip over them and the folder of a portable program, which the window sets.
struct DiscPages {
    QTabBar* tabMain = nullptr;
    // The portable program's folder, where a stale picture file may be left;
    // empty when the program is installed and writes nothing beside itself.
    QString portableFolder;

    // General
    QLineEdit* txtTitle = nullptr;
    LookupBinding genre, region, rating, caseType, currentLocation;
    std::array<QLabel*, 5> picStar{};
    QLineEdit *txtMovieYear = nullptr, *txtDVDRelease = nullptr, *txtLocationPurchased = nullptr,
              *txtDatePurchased = nullptr, *txtCost = nullptr, *txtStudio = nullptr,
              *txtDirector = nullptr, *txtRunningTime = nullptr;

    // Cover
    QLabel* lblCover = nullptr;
    QLabel* imgTmp = nullptr;
    QPlainTextEdit* txtSummary = nullptr;

    // Audio / Video
    QCheckBox *chkWidescreen = nullptr, *chkFullFrame = nullptr, *chkPanScan = nullptr,
              *chk169 = nullptr;
    QLineEdit* txtRatio = nullptr;
    QRadioButton *optNTSC = nullptr, *optPAL = nullptr;
    QCheckBox *chkEnglish = nullptr, *chkFrench = nullptr, *chkGerman = nullptr,
              *chkSpanish = nullptr, *chkPortugese = nullptr, *chkJapanese = nullptr,
              *chkChinese = nullptr, *chkSubTitleOther = nullptr;
    QCheckBox *chkStereo = nullptr, *chkDolbySurround = nullptr, *chkDolbyProLogic = nullptr,
              *chkdd51 = nullptr, *chkDDEx = nullptr, *chkDTS = nullptr, *chkSDDS = nullptr,
              *chkAudioOther = nullptr;

    // Features
    QCheckBox *chkSceneAccess = nullptr, *chkAnimatedMenus = nullptr, *chkMakingOf = nullptr,
              *chkCommentary = nullptr, *chkDeletedScenes = nullptr,
              *chkTheatricalTrailer = nullptr, *chkBios = nullptr, *chkDVDROM = nullptr;
    QRadioButton *optDualLayer = nullptr, *optDualSided = nullptr, *optFlipper = nullptr;
};
