#include "FindBox.h"

#include "Guarded.h"

#include <QKeyEvent>

FindBox::FindBox(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("txtFind"));
    setAccessibleName(tr("Find"));
    setPlaceholderText(tr("Find (Ctrl+F)"));
    setClearButtonEnabled(true);
}

void FindBox::keyPressEvent(QKeyEvent* event) {
    runGuarded([&] {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            emit enterPressed();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            emit escapePressed();
            return;
        }
        if (!event->text().isEmpty())
            emit findWanted();
        QLineEdit::keyPressEvent(event);
    });
}

void FindBox::focusInEvent(QFocusEvent* event) {
    runGuarded([&] {
        QLineEdit::focusInEvent(event);
        // A click or Ctrl+F starts the read of the collection's texts; the focus
        // a window gives its first control when shown (a "Tab") does not, and
        // neither does Tab, which may only pass through: the first key typed does.
        switch (event->reason()) {
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
            emit findWanted();
            break;
        default:
            break;
        }
    });
}
