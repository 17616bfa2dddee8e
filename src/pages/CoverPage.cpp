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
    return front ? QCoreApplication::translate("clsDVD", "Front Cover")
                 : QCoreApplication::translate("clsDVD", "Back Cover");
}
} // namespace

CoverPage::CoverPage(DiscPages& pages, ControlRegistry& registry, QWidget* parent)
    : DiscPage(QCoreApplication::translate("frmMain", "DVD Covers and Summary"), "fraCoversSummary",
               pages, registry, parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 4);
    DiscPages& p = m_pages;

    p.lblCover = named(registry, boldCentred(sideText(true), this), "lblCover");
    m_cover = named(registry, new CoverView(this), "imgTmp");
    p.imgTmp = m_cover;
    p.imgTmp->setAccessibleName(QCoreApplication::translate("frmMain", "Cover picture"));
    m_frontBack =
        named(registry, new QPushButton(QCoreApplication::translate("frmMain", "Front/Back"), this),
              "btnFrontBack");
    m_loadPicture = named(
        registry, new QPushButton(QCoreApplication::translate("frmMain", "Load Picture"), this),
        "btnLoadPicture");
    auto* summaryLabel =
        named(registry, boldCentred(QCoreApplication::translate("frmMain", "DVD Summary"), this),
              "Label17");
    p.txtSummary = named(registry, new QPlainTextEdit(this), "txtSummary");
    p.txtSummary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    p.txtSummary->setTabChangesFocus(true);
    labelEditor(summaryLabel, p.txtSummary);

    // The caption over the cover and the buttons under it stay with it
    // however large it grows; what height is left lies below them.
    grid->addWidget(p.lblCover, 0, 0, 1, 2);
    grid->addWidget(p.imgTmp, 1, 0, 1, 2, Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(m_frontBack, 2, 0);
    grid->addWidget(m_loadPicture, 2, 1);
    grid->addWidget(summaryLabel, 0, 2);
    grid->addWidget(p.txtSummary, 1, 2, 3, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);

    // The summary is reported as the focus leaves the box; only the file can refuse it.
    addCheckedEditor(p.txtSummary, [this] {
        return report(fieldColumn(&DiscValues::memSummary), m_pages.txtSummary->toPlainText());
    });
}

void CoverPage::showDisc(const DiscValues& values) {
    m_pages.lblCover->setText(sideText(true));
    const QSignalBlocker blocker(m_pages.txtSummary);
    m_pages.txtSummary->setPlainText(values.memSummary);
}

void CoverPage::showCover(bool front, const QByteArray& bytes) {
    m_pages.lblCover->setText(sideText(front));
    const QImage image = decodeCoverPicture(bytes);
    m_pages.imgTmp->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

// The cover as large as the page's height allows, and at most half its width.
void CoverPage::resizeEvent(QResizeEvent* event) {
    DiscPage::resizeEvent(event);
    const auto* grid = static_cast<QGridLayout*>(layout());
    const QRect inside = contentsRect() - grid->contentsMargins();
    const int spacing = qMax(grid->verticalSpacing(), 0);
    const int buttons = qMax(m_frontBack->sizeHint().height(), m_loadPicture->sizeHint().height());
    const int height = inside.height() - m_pages.lblCover->sizeHint().height() - buttons - 2 * spacing;
    const int width = (inside.width() - qMax(grid->horizontalSpacing(), 0)) / 2;
    m_cover->setAreaWidth(qMin(width, height * kCoverAreaSize.width() / kCoverAreaSize.height()));
}
