/*
 * Builds the sort options, the disc tree with its New DVD and Delete DVD buttons, and the tab
 * strip. The tab strip stores a fixed tag in each tab's data, so code can tell the pages apart
 * without comparing translated captions. The widgets are only created and parented here;
 * frmMain::layOutWindow arranges them.
 */
#include "DiscTree.h"
#include "Icons.h"
#include "PageBuilders.h"
#include "frmMainControls.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {
// Relies on the frame already having a layout. The accessible name prefixes the caption, giving
// for example "Sort: Genre".
QRadioButton* sortOption(frmMainControls& c, QWidget* frame, const char* name,
                         const QString& caption, const QString& tip) {
    auto* option = c.named(new QRadioButton(caption, frame), name);
    option->setToolTip(tip);
    option->setAccessibleName(QCoreApplication::translate("frmMain", "Sort: %1").arg(caption));
    frame->layout()->addWidget(option);
    return option;
}
} // namespace

void buildSortAndTree(frmMainControls& c, QWidget* window) {
    c.fraSort =
        c.named(new QGroupBox(QCoreApplication::translate("frmMain", "Sort"), window), "fraSort");
    // The row layout must exist before the sortOption calls, which add to frame->layout(). As
    // siblings in fraSort, the four options exclude one another.
    auto* row = new QHBoxLayout(c.fraSort);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    c.optNoSort =
        sortOption(c, c.fraSort, "optNoSort", QCoreApplication::translate("frmMain", "None"),
                   QCoreApplication::translate("frmMain", "Click to view an unsorted DVD list"));
    c.optGenreSort =
        sortOption(c, c.fraSort, "optGenreSort", QCoreApplication::translate("frmMain", "Genre"),
                   QCoreApplication::translate("frmMain", "Click to see a list sorted by genre"));
    c.optRegionSort =
        sortOption(c, c.fraSort, "optRegionSort", QCoreApplication::translate("frmMain", "Region"),
                   QCoreApplication::translate("frmMain", "Click to view a list sorted by region"));
    c.optRatingSort =
        sortOption(c, c.fraSort, "optRatingSort", QCoreApplication::translate("frmMain", "Rating"),
                   QCoreApplication::translate("frmMain", "Click to see a list by rating"));

    c.treDiscs = c.named(new DiscTree(window), "treDiscs");
    c.treDiscs->setImageList(treeImageList());

    c.btnNew = c.named(new QPushButton(QCoreApplication::translate("frmMain", "New DVD"), window),
                       "btnNew");
    c.btnDelete = c.named(
        new QPushButton(QCoreApplication::translate("frmMain", "Delete DVD"), window), "btnDelete");
}

void buildTabStrip(frmMainControls& c, QWidget* window) {
    auto* tabMain = c.named(new QTabBar(window), "tabMain");
    tabMain->setDrawBase(true);
    tabMain->setExpanding(false);
    tabMain->setAccessibleName(QCoreApplication::translate("frmMain", "Pages"));
    // As with the subtitle table, captions and tips are only marked here and translated in the
    // loop, while the tags stay fixed.
    const struct {
        const char* caption;
        const char* tag;
        const char* tip;
    } tabs[] = {
        {QT_TRANSLATE_NOOP("frmMain", "General"), "General",
         QT_TRANSLATE_NOOP("frmMain", "Click to see the general properties of this DVD")},
        {QT_TRANSLATE_NOOP("frmMain", "DVD Cover and Summary"), "Cover",
         QT_TRANSLATE_NOOP(
             "frmMain",
             "Click to see an image of the cover of this DVD or to store a summary with this DVD")},
        {QT_TRANSLATE_NOOP("frmMain", "Audio / Video"), "AudioVideo",
         QT_TRANSLATE_NOOP("frmMain", "Click to see the Audio and Video properties of this DVD")},
        {QT_TRANSLATE_NOOP("frmMain", "Features"), "Features",
         QT_TRANSLATE_NOOP("frmMain",
                           "Click to see the features of this DVD and see the disc type")},
    };
    for (const auto& tab : tabs) {
        // Tabs take the table's order, so index 0 is General and index 3 is Features. The tags
        // "General", "Cover", "AudioVideo" and "Features" are stored untranslated as tab data.
        const int index = tabMain->addTab(QCoreApplication::translate("frmMain", tab.caption));
        tabMain->setTabData(index, QString::fromLatin1(tab.tag));
        tabMain->setTabToolTip(index, QCoreApplication::translate("frmMain", tab.tip));
    }
    // The strip is stored only once all four tabs exist.
    c.pages.tabMain = tabMain;
}
