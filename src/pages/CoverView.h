#pragma once

#include <QLabel>

// The cover area: the picture, decoded for the 173 x 241 pixel area and
// drawn from its top-left corner, magnified when the page gives the area
// more room. The area keeps its proportions and is never smaller than
// 173 x 241; the picture (pixmap()) stays as decoded.
class CoverView : public QLabel {
    Q_OBJECT
public:
    explicit CoverView(QWidget* parent = nullptr);

    // The area's width; its height follows from the proportions.
    void setAreaWidth(int width);
    // Where the area is drawn: at the top, centred across.
    QRect areaRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_areaWidth;
};
