/*
 * Filters undo and redo keys on every QLineEdit and QPlainTextEdit present at install time; boxes
 * made later are not filtered. A box with a step to undo or redo keeps the key. Without one, the
 * shortcut override is ignored, so the window's Edit menu shortcut runs instead. Ctrl+Y, where the
 * platform's redo keys lack it, is performed by the filter itself on key press.
 */
#include "TextUndoFirst.h"

#include "Guarded.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
enum class BoxKey { Other, Undo, Redo };

// Ctrl+Y where the platform's redo keys lack it: the text boxes do not know it.
bool isAddedRedo(const QKeyEvent& key) {
    return key.keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y) &&
           !key.matches(QKeySequence::Redo);
}

BoxKey boxKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Undo))
        return BoxKey::Undo;
    // Ctrl+Shift+Z also counts as redo, whatever the platform's keys are.
    if (key.matches(QKeySequence::Redo) || isAddedRedo(key) ||
        key.keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z))
        return BoxKey::Redo;
    return BoxKey::Other;
}

void redoIn(QObject* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->redo();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        text->redo();
}

bool boxCan(QObject* box, BoxKey key) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return key == BoxKey::Undo ? line->isUndoAvailable() : line->isRedoAvailable();
    if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        return key == BoxKey::Undo ? text->document()->isUndoAvailable()
                                   : text->document()->isRedoAvailable();
    // Any other kind of object is treated as having a step, so the key stays with it.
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
    // If filterEvent throws, the event is not filtered and goes on as usual.
    return runGuarded([&] { return filterEvent(watched, event); }, false);
}

bool TextUndoFirst::filterEvent(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto& keyEvent = *static_cast<QKeyEvent*>(event);
    const BoxKey key = boxKey(keyEvent);
    if (key == BoxKey::Other)
        return false;
    const bool boxHasStep = boxCan(watched, key);
    if (event->type() == QEvent::KeyPress) {
        // On key press, only the added Ctrl+Y is handled here; the box handles the platform keys
        // itself.
        if (!isAddedRedo(keyEvent) || !boxHasStep)
            return false;
        redoIn(watched);
        return true;
    }
    if (boxHasStep) {
        // Claimed, so that the key press reaches the box.
        if (isAddedRedo(keyEvent))
            event->accept();
        // The platform keys go on to the box untouched.
        return isAddedRedo(keyEvent);
    }
    // Not claimed: the shortcut goes to the window's Edit menu.
    event->ignore();
    // Filtered, so the box cannot claim the override itself.
    return true;
}
