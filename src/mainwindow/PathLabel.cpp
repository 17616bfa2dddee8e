/*
 * Shows a path with native separators, elided in the middle to the label's current width, and
 * redone on every setPath and resize; the Ignored horizontal policy keeps the text from setting
 * the width.
 */
#include "PathLabel.h"

#include "Guarded.h"

#include <QDir>

PathLabel::PathLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void PathLabel::setPath(const QString& path) {
    m_path = QDir::toNativeSeparators(path);
    setToolTip(m_path);
    setAccessibleDescription(m_path);
    showElided();
}

void PathLabel::resizeEvent(QResizeEvent* event) {
    runGuarded([&] {
        QLabel::resizeEvent(event);
        showElided();
    });
}

void PathLabel::showElided() {
    const int room = contentsRect().width();
    // Before layout the width can be zero, and then the whole path is shown.
    setText(room > 0 ? fontMetrics().elidedText(m_path, Qt::ElideMiddle, room) : m_path);
}
