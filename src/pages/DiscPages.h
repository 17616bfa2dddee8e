#pragma once

#include <QHash>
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
    QLabel* titleLabel = nullptr;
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
    QLineEdit* ratioEdit = nullptr;
    QRadioButton *ntscOption = nullptr, *palOption = nullptr;

    // The editor of each field that has one of its own, by its column
    // (named as discFields() says): a text box, a list or a check box.
    QHash<QString, QWidget*> editors;

    // Features
    QRadioButton *dualLayerOption = nullptr, *dualSidedOption = nullptr, *flipperOption = nullptr;
};
