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
    QTabBar* tabs = nullptr;
    // The portable program's folder, where a stale picture file may be left;
    // empty when the program is installed and writes nothing beside itself.
    QString portableFolder;

    // General
    QLineEdit* titleEdit = nullptr;
    LookupBinding genre, region, rating, caseType, currentLocation;
    std::array<QLabel*, 5> stars{};
    QLineEdit *movieYearEdit = nullptr, *dvdReleaseEdit = nullptr, *locationPurchasedEdit = nullptr,
              *datePurchasedEdit = nullptr, *costEdit = nullptr, *studioEdit = nullptr,
              *directorEdit = nullptr, *runningTimeEdit = nullptr;

    // Cover
    QLabel* coverCaption = nullptr;
    QLabel* coverImage = nullptr;
    QPlainTextEdit* summaryEdit = nullptr;

    // Audio / Video
    QCheckBox *widescreenCheck = nullptr, *fullFrameCheck = nullptr, *panScanCheck = nullptr,
              *sixteenByNineCheck = nullptr;
    QLineEdit* ratioEdit = nullptr;
    QRadioButton *ntscOption = nullptr, *palOption = nullptr;
    QCheckBox *englishCheck = nullptr, *frenchCheck = nullptr, *germanCheck = nullptr,
              *spanishCheck = nullptr, *portugueseCheck = nullptr, *japaneseCheck = nullptr,
              *chineseCheck = nullptr, *subtitleOtherCheck = nullptr;
    QCheckBox *stereoCheck = nullptr, *dolbySurroundCheck = nullptr, *dolbyProLogicCheck = nullptr,
              *dolbyDigital51Check = nullptr, *dolbyDigitalExCheck = nullptr, *dtsCheck = nullptr, *sddsCheck = nullptr,
              *audioOtherCheck = nullptr;

    // Features
    QCheckBox *sceneAccessCheck = nullptr, *animatedMenusCheck = nullptr, *makingOfCheck = nullptr,
              *commentaryCheck = nullptr, *deletedScenesCheck = nullptr,
              *theatricalTrailerCheck = nullptr, *starBiosCheck = nullptr, *dvdRomCheck = nullptr;
    QRadioButton *dualLayerOption = nullptr, *dualSidedOption = nullptr, *flipperOption = nullptr;
};
