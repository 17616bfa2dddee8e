#include "TextUndoFirst.h"

#include "Guarded.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
enum class BoxKey { Other, Undo, Redo };

BoxKey boxKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Undo))
        return BoxKey::Undo;
    if (key.matches(QKeySequence::Redo) ||
        key.keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z))
        return BoxKey::Redo;
    return BoxKey::Other;
}

bool boxCan(QObject* box, BoxKey key) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return key == BoxKey::Undo ? line->isUndoAvailable() : line->isRedoAvailable();
    if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        return key == BoxKey::Undo ? text->document()->isUndoAvailable()
                                   : text->document()->isRedoAvailable();
    return true;
}
} // namespace

void TextUndoFirst::install(QWidget& window) {
    auto* filter = new TextUndoFirst(&window);
    for (QLineEdit* box : window.findChildren<QLineEdit*>())
        box->installEventFilter(filter);
    for (QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>())
        box->installEventFilter(filter);
}

bool TextUndoFirst::eventFilter(QObject* watched, QEvent* event) {
    return runGuarded([&] { return filterEvent(watched, event); }, false);
}

bool TextUndoFirst::filterEvent(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const BoxKey key = boxKey(*static_cast<QKeyEvent*>(event));
    if (key == BoxKey::Other || boxCan(watched, key))
        return false;
    // Not claimed: the shortcut goes to the window's Edit menu.
    event->ignore();
    return true;
}
