/*
 * Builds the cover and summary page: a caption and a CoverView above two buttons on the left, and
 * the summary editor filling the right. The controls are written into DiscPages so that other code
 * can reach them. showDisc fills the summary and sets the caption back to the front side, and
 * showCover swaps the picture and the caption for either side. resizeEvent works out the cover's
 * width from the page's space after every resize.
 */
#include "CoverPage.h"

#include "CoverPicture.h"
#include "CoverView.h"
#include "DiscPages.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
QLabel* boldCentred(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString sideText(bool front) {
    return front ? QCoreApplication::translate("CurrentDisc", "Front Cover")
                 : QCoreApplication::translate("CurrentDisc", "Back Cover");
}
} // namespace

CoverPage::CoverPage(DiscPages& pages, ControlRegistry& registry, QWidget* parent)
    : DiscPage(QCoreApplication::translate("MainWindow", "DVD Covers and Summary"), "fraCoversSummary",
               pages, registry, parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 4);
    DiscPages& p = m_pages;

    p.coverCaption = named(registry, boldCentred(sideText(true), this), "lblCover");
    m_cover = named(registry, new CoverView(this), "imgTmp");
    // coverImage holds the same CoverView as a plain QLabel for other code; the page keeps the
    // typed pointer so it can call setAreaWidth.
    p.coverImage = m_cover;
    p.coverImage->setAccessibleName(QCoreApplication::translate("MainWindow", "Cover picture"));
    m_frontBack =
        named(registry, new QPushButton(QCoreApplication::translate("MainWindow", "Front/Back"), this),
              "btnFrontBack");
    m_loadPicture = named(
        registry, new QPushButton(QCoreApplication::translate("MainWindow", "Load Picture"), this),
        "btnLoadPicture");
    auto* summaryLabel =
        named(registry, boldCentred(QCoreApplication::translate("MainWindow", "DVD Summary"), this),
              "Label17");
    p.summaryEdit = named(registry, new QPlainTextEdit(this), "txtSummary");
    p.summaryEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With Tab moving the focus, a tab character cannot be typed into the summary.
    p.summaryEdit->setTabChangesFocus(true);
    labelEditor(summaryLabel, p.summaryEdit);

    // The caption over the cover and the buttons under it stay with it
    // however large it grows; what height is left lies below them.
    grid->addWidget(p.coverCaption, 0, 0, 1, 2);
    grid->addWidget(p.coverImage, 1, 0, 1, 2, Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(m_frontBack, 2, 0);
    grid->addWidget(m_loadPicture, 2, 1);
    grid->addWidget(summaryLabel, 0, 2);
    grid->addWidget(p.summaryEdit, 1, 2, 3, 1);
    // Column 2 takes all the spare width and row 3, the summary's last row, all the spare height,
    // so the cover's rows keep their natural size.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);

    // The summary is reported as the focus leaves the box; only the file can refuse it.
    addCheckedEditor(p.summaryEdit, [this] {
        return report(fieldColumn(&DiscValues::summary), m_pages.summaryEdit->toPlainText());
    });
}

void CoverPage::showDisc(const DiscValues& values) {
    m_pages.coverCaption->setText(sideText(true));
    // The summary's signals are blocked while its text is set, so showing a DVD is not taken for a
    // user's edit.
    const QSignalBlocker blocker(m_pages.summaryEdit);
    m_pages.summaryEdit->setPlainText(values.summary);
}

void CoverPage::showCover(bool front, const QByteArray& bytes) {
    m_pages.coverCaption->setText(sideText(front));
    const QImage image = decodeCoverPicture(bytes);
    // A picture that fails to decode gives a null image, which clears the label with an empty
    // pixmap.
    m_pages.coverImage->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

// The cover as large as the page's height allows, and at most half its width.
void CoverPage::resizeEvent(QResizeEvent* event) {
    DiscPage::resizeEvent(event);
    const auto* grid = static_cast<QGridLayout*>(layout());
    const QRect inside = contentsRect() - grid->contentsMargins();
    const int spacing = qMax(grid->verticalSpacing(), 0);
    const int buttons = qMax(m_frontBack->sizeHint().height(), m_loadPicture->sizeHint().height());
    // The height left for the cover is the inside height, less the caption, the button row and the
    // two gaps between those three rows.
    const int height = inside.height() - m_pages.coverCaption->sizeHint().height() - buttons - 2 * spacing;
    const int width = (inside.width() - qMax(grid->horizontalSpacing(), 0)) / 2;
    // The height is turned into a width by the area's proportions, and the smaller of the two
    // widths is used; e.g. 482 pixels of height allow 482 * 173 / 241 = 346 pixels of width.
    m_cover->setAreaWidth(qMin(width, height * kCoverAreaSize.width() / kCoverAreaSize.height()));
}
