#include "FindBox.h"

#include <QKeyEvent>

FindBox::FindBox(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("txtFind"));
    setAccessibleName(tr("Find"));
    setPlaceholderText(tr("Find (Ctrl+F)"));
    setClearButtonEnabled(true);
}

void FindBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FindBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit focusEntered();
}
