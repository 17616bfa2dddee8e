/*
 * Builds the sort options, the disc tree, the New and Delete buttons and the page tab strip,
 * storing each in its WindowControls field under the name given to c.named. The four sort radio
 * buttons share one group box and so exclude one another. Each tab carries a fixed tag in its tab
 * data, apart from its caption. Captions and tips are marked with QT_TRANSLATE_NOOP and translated
 * at run time in the MainWindow context, so the tag stays the same in every language.
 */
#include "DiscTree.h"
#include "Icons.h"
#include "PageBuilders.h"
#include "WindowControls.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {
// The option is added to the frame's existing layout, so the frame needs a layout before the first
// call. The "Sort:" prefix tells these options apart from other controls with the same caption.
QRadioButton* sortOption(WindowControls& c, QWidget* frame, const char* name,
                         const QString& caption, const QString& tip) {
    auto* option = c.named(new QRadioButton(caption, frame), name);
    option->setToolTip(tip);
    option->setAccessibleName(QCoreApplication::translate("MainWindow", "Sort: %1").arg(caption));
    frame->layout()->addWidget(option);
    return option;
}
} // namespace

void buildSortAndTree(WindowControls& c, QWidget* window) {
    c.sortBox =
        c.named(new QGroupBox(QCoreApplication::translate("MainWindow", "Sort"), window), "fraSort");
    // Made before the options, since sortOption adds each one to this layout.
    auto* row = new QHBoxLayout(c.sortBox);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    c.noSortOption =
        sortOption(c, c.sortBox, "optNoSort", QCoreApplication::translate("MainWindow", "None"),
                   QCoreApplication::translate("MainWindow", "Click to view an unsorted DVD list"));
    c.genreSortOption =
        sortOption(c, c.sortBox, "optGenreSort", QCoreApplication::translate("MainWindow", "Genre"),
                   QCoreApplication::translate("MainWindow", "Click to see a list sorted by genre"));
    c.regionSortOption =
        sortOption(c, c.sortBox, "optRegionSort", QCoreApplication::translate("MainWindow", "Region"),
                   QCoreApplication::translate("MainWindow", "Click to view a list sorted by region"));
    c.ratingSortOption =
        sortOption(c, c.sortBox, "optRatingSort", QCoreApplication::translate("MainWindow", "Rating"),
                   QCoreApplication::translate("MainWindow", "Click to see a list by rating"));

    c.tree = c.named(new DiscTree(window), "treDiscs");
    c.tree->setImageList(treeImageList());

    // The buttons are created here but not placed in any layout.
    c.newButton = c.named(new QPushButton(QCoreApplication::translate("MainWindow", "New DVD"), window),
                       "btnNew");
    c.deleteButton = c.named(
        new QPushButton(QCoreApplication::translate("MainWindow", "Delete DVD"), window), "btnDelete");
}

void buildTabStrip(WindowControls& c, QWidget* window) {
    auto* tabBar = c.named(new QTabBar(window), "tabMain");
    tabBar->setDrawBase(true);
    tabBar->setExpanding(false);
    tabBar->setAccessibleName(QCoreApplication::translate("MainWindow", "Pages"));
    // Each entry holds a caption, a tag and a tool tip; the caption and tip are marked for
    // translation, and the tag is left as it is.
    const struct {
        const char* caption;
        const char* tag;
        const char* tip;
    } tabs[] = {
        {QT_TRANSLATE_NOOP("MainWindow", "General"), "General",
         QT_TRANSLATE_NOOP("MainWindow", "Click to see the general properties of this DVD")},
        {QT_TRANSLATE_NOOP("MainWindow", "DVD Cover and Summary"), "Cover",
         QT_TRANSLATE_NOOP(
             "MainWindow",
             "Click to see an image of the cover of this DVD or to store a summary with this DVD")},
        {QT_TRANSLATE_NOOP("MainWindow", "Audio / Video"), "AudioVideo",
         QT_TRANSLATE_NOOP("MainWindow", "Click to see the Audio and Video properties of this DVD")},
        {QT_TRANSLATE_NOOP("MainWindow", "Features"), "Features",
         QT_TRANSLATE_NOOP("MainWindow",
                           "Click to see the features of this DVD and see the disc type")},
    };
    for (const auto& tab : tabs) {
        // Tabs are added in table order, so a tab's index follows its place in the table.
        const int index = tabBar->addTab(QCoreApplication::translate("MainWindow", tab.caption));
        // The tag is what identifies a page, whatever language the caption is shown in.
        tabBar->setTabData(index, QString::fromLatin1(tab.tag));
        tabBar->setTabToolTip(index, QCoreApplication::translate("MainWindow", tab.tip));
    }
    c.pages.tabs = tabBar;
}
