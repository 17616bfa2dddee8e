#include "DiscTree.h"
#include "Icons.h"
#include "PageBuilders.h"
#include "frmMainControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

void labelEditor(QLabel* label, QWidget* editor) {
    label->setBuddy(editor);
    editor->setAccessibleName(label->text().remove(u'&'));
}

namespace {
QRadioButton* sortOption(frmMainControls& c, QWidget* frame, const char* strName, const QString& strCaption,
                         const QString& strTip) {
    auto* option = c.named(new QRadioButton(strCaption, frame), strName);
    option->setToolTip(strTip);
    option->setAccessibleName(QStringLiteral("Sort: ") + strCaption);
    frame->layout()->addWidget(option);
    return option;
}
} // namespace

void buildSortAndTree(frmMainControls& c, QWidget* window) {
    c.fraSort = c.named(new QGroupBox(QStringLiteral("Sort"), window), "fraSort");
    auto* row = new QHBoxLayout(c.fraSort);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    c.optNoSort = sortOption(c, c.fraSort, "optNoSort", QStringLiteral("None"),
                             QStringLiteral("Click to view an unsorted DVD list"));
    c.optGenreSort = sortOption(c, c.fraSort, "optGenreSort", QStringLiteral("Genre"),
                                QStringLiteral("Click to see a list sorted by genre"));
    c.optRegionSort = sortOption(c, c.fraSort, "optRegionSort", QStringLiteral("Region"),
                                 QStringLiteral("Click to view a list sorted by region"));
    c.optRatingSort = sortOption(c, c.fraSort, "optRatingSort", QStringLiteral("Rating"),
                                 QStringLiteral("Click to see a list by rating"));

    c.treDiscs = c.named(new DiscTree(window), "treDiscs");
    c.treDiscs->setImageList(treeImageList());

    c.btnNew = c.named(new QPushButton(QStringLiteral("New DVD"), window), "btnNew");
    c.btnDelete = c.named(new QPushButton(QStringLiteral("Delete DVD"), window), "btnDelete");
}

void buildTabStrip(frmMainControls& c, QWidget* window) {
    auto* tabMain = c.named(new QTabBar(window), "tabMain");
    tabMain->setDrawBase(true);
    tabMain->setExpanding(false);
    tabMain->setAccessibleName(QStringLiteral("Pages"));
    const struct {
        const char* caption;
        const char* tag;
        const char* tip;
    } tabs[] = {
        {"General", "General", "Click to see the general properties of this DVD"},
        {"DVD Cover and Summary", "Cover",
         "Click to see an image of the cover of this DVD or to store a summary with this DVD"},
        {"Audio / Video", "AudioVideo", "Click to see the Audio and Video properties of this DVD"},
        {"Features", "Features", "Click to see the features of this DVD and see the disc type"},
    };
    for (const auto& tab : tabs) {
        const int intIndex = tabMain->addTab(QString::fromUtf8(tab.caption));
        tabMain->setTabData(intIndex, QString::fromLatin1(tab.tag));
        tabMain->setTabToolTip(intIndex, QString::fromUtf8(tab.tip));
    }
    c.pages.tabMain = tabMain;
}
