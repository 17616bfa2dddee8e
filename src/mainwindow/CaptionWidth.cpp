#include "CaptionWidth.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

int captionWidth(const QWidget& window) {
    QFont font = window.font();
    font.setBold(true);
    const int button = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    // The icon, three buttons and the space around the title.
    constexpr int kBesideTitle = 5;
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kBesideTitle * button;
}
