#include "PathLabel.h"

#include "Guarded.h"

#include <QDir>

PathLabel::PathLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void PathLabel::setPath(const QString& strPath) {
    m_strPath = QDir::toNativeSeparators(strPath);
    setToolTip(m_strPath);
    setAccessibleDescription(m_strPath);
    showElided();
}

void PathLabel::resizeEvent(QResizeEvent* event) {
    runGuarded([&] {
        QLabel::resizeEvent(event);
        showElided();
    });
}

void PathLabel::showElided() {
    const int intRoom = contentsRect().width();
    setText(intRoom > 0 ? fontMetrics().elidedText(m_strPath, Qt::ElideMiddle, intRoom)
                        : m_strPath);
}
