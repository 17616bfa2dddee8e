#pragma once

#include "DiscPage.h"

class CoverView;
class QPushButton;

// The Cover page (fraCoversSummary): one side of the cover, growing with
// the page, the buttons that turn it and load a picture, and the summary.
class CoverPage : public DiscPage {
    Q_OBJECT
public:
    CoverPage(DiscPages& pages, ControlRegistry& registry, QWidget* parent);

    // The summary, with the front side named; the picture comes with showCover.
    void showDisc(const DiscValues& values) override;
    // The side's picture decoded from the stored bytes; bytes that are not
    // a picture show none.
    void showCover(bool front, const QByteArray& bytes);

    QPushButton* frontBackButton() const { return m_frontBack; }
    QPushButton* loadPictureButton() const { return m_loadPicture; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CoverView* m_cover = nullptr;
    QPushButton* m_frontBack = nullptr;
    QPushButton* m_loadPicture = nullptr;
};
