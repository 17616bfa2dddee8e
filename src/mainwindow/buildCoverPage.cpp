/*
 * Builds the cover-and-summary group. A bold caption sits over a fixed-size picture area with the
 * Front/Back and Load Picture buttons under it, and a bold label sits over the summary editor in a
 * third column that takes all spare width. Widgets are registered by name and stored in c or
 * c.pages.
 */
#include "CoverPicture.h"
#include "PageBuilders.h"
#include "frmMainControls.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Bold is set on a copy of the label's own font, so its family and size stay as inherited and only
// the weight changes.
QLabel* boldCentred(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

void buildCoverPage(frmMainControls& c, QWidget* window) {
    c.fraCoversSummary = c.named(
        new QGroupBox(QCoreApplication::translate("frmMain", "DVD Covers and Summary"), window),
        "fraCoversSummary");
    auto* grid = new QGridLayout(c.fraCoversSummary);
    grid->setContentsMargins(6, 2, 6, 4);
    DiscPages& p = c.pages;

    // The cover caption is looked up in the "clsDVD" translation context, not in "frmMain" like
    // the rest of this page.
    p.lblCover = c.named(
        boldCentred(QCoreApplication::translate("clsDVD", "Front Cover"), c.fraCoversSummary),
        "lblCover");
    p.imgTmp = c.named(new QLabel(c.fraCoversSummary), "imgTmp");
    // The area has a fixed size and no scaling, so a picture is drawn at its own size from the
    // top-left corner and is clipped rather than resizing the layout.
    p.imgTmp->setFixedSize(kCoverAreaSize);
    p.imgTmp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    p.imgTmp->setScaledContents(false);
    p.imgTmp->setAccessibleName(QCoreApplication::translate("frmMain", "Cover picture"));
    c.btnFrontBack = c.named(
        new QPushButton(QCoreApplication::translate("frmMain", "Front/Back"), c.fraCoversSummary),
        "btnFrontBack");
    c.btnLoadPicture = c.named(
        new QPushButton(QCoreApplication::translate("frmMain", "Load Picture"), c.fraCoversSummary),
        "btnLoadPicture");
    auto* summaryLabel = c.named(
        boldCentred(QCoreApplication::translate("frmMain", "DVD Summary"), c.fraCoversSummary),
        "Label17");
    p.txtSummary = c.named(new QPlainTextEdit(c.fraCoversSummary), "txtSummary");
    p.txtSummary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus instead of typing a tab character, so keyboard users can leave the summary.
    p.txtSummary->setTabChangesFocus(true);
    labelEditor(summaryLabel, p.txtSummary);

    grid->addWidget(p.lblCover, 0, 0, 1, 2);
    grid->addWidget(p.imgTmp, 1, 0, 1, 2);
    grid->addWidget(c.btnFrontBack, 2, 0);
    grid->addWidget(c.btnLoadPicture, 2, 1);
    grid->addWidget(summaryLabel, 0, 2);
    // The caption and picture span columns 0 and 1, and the two buttons split them below. The
    // summary spans rows 1 and 2 of column 2, the only column that stretches.
    grid->addWidget(p.txtSummary, 1, 2, 2, 1);
    grid->setColumnStretch(2, 1);
}
