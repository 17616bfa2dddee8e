#include "FocusValidator.h"

#include "Guarded.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
bool isInside(const QWidget* widget, const QWidget* container) {
    return widget && container && (widget == container || container->isAncestorOf(widget));
}

// The widget that a press (or a wheel turn) there would give the focus to,
// found the way QApplication finds it: the first enabled one up the parents
// whose focus policy takes it.
QWidget* focusTakerAt(QWidget* window, const QPoint& point,
                      Qt::FocusPolicy policy = Qt::ClickFocus) {
    for (QWidget* widget = window->childAt(point); widget; widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & policy) == policy)
            return widget->focusProxy() ? widget->focusProxy() : widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

bool tabLeaves(const QWidget* editor) {
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(editor))
        return plain->tabChangesFocus();
    if (const auto* rich = qobject_cast<const QTextEdit*>(editor))
        return rich->tabChangesFocus();
    return true;
}
} // namespace

FocusValidator::FocusValidator(QWidget* window) : QObject(window), m_window(window) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, guarded(this, &FocusValidator::focusChanged));
}

FocusValidator::~FocusValidator() {
    qApp->removeEventFilter(this);
}

void FocusValidator::registerEditor(QWidget* editor, Check validate) {
    m_checks.insert(editor, std::move(validate));
    connect(editor, &QObject::destroyed, this,
            guarded([this, editor] { m_checks.remove(editor); }));
}

QWidget* FocusValidator::guardedEditor() const {
    QWidget* focused = m_window->focusWidget();
    return focused && m_checks.contains(focused) ? focused : nullptr;
}

bool FocusValidator::validateFocusedEditor() {
    QWidget* editor = guardedEditor();
    return !editor || leaveOrStay(editor);
}

// Runs the check once; on refusal the window and the focus come back to the editor.
bool FocusValidator::leaveOrStay(QWidget* widget) {
    if (m_checking)
        return false;
    const QPointer<QWidget> editor = widget;
    m_checking = widget;
    const bool accepted = m_checks.value(widget)();
    m_checking = nullptr;
    if (accepted) {
        m_acceptedLeave = editor;
        QTimer::singleShot(0, this, guarded([this] { m_acceptedLeave = nullptr; }));
    } else if (editor) {
        m_window->activateWindow();
        editor->setFocus(Qt::OtherFocusReason);
    }
    return accepted;
}

bool FocusValidator::takesFocusFrom(QWidget* target, QWidget* editor) const {
    return target && !isInside(target, editor);
}

bool FocusValidator::eventFilter(QObject* watched, QEvent* event) {
    return runGuarded([&] { return filterEvent(watched, event); }, false);
}

bool FocusValidator::filterEvent(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return mousePress(watched, event);
    case QEvent::MouseButtonRelease:
        if (m_swallowRelease && watched == m_window->windowHandle()) {
            m_swallowRelease = false;
            return true;
        }
        return false;
    case QEvent::Wheel:
        return wheel(watched, event);
    case QEvent::KeyPress:
        return tabKey(watched, event);
    case QEvent::Shortcut:
        return mnemonic(watched);
    default:
        return false;
    }
}

// Seen where the window receives it, before QApplication moves the focus.
bool FocusValidator::mousePress(QObject* watched, QEvent* event) {
    if (watched != m_window->windowHandle())
        return false;
    // A release that a modal box took never comes; the next press starts afresh.
    m_swallowRelease = false;
    QWidget* editor = guardedEditor();
    const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (!editor || !takesFocusFrom(focusTakerAt(m_window, point), editor) || leaveOrStay(editor))
        return false;
    m_swallowRelease = true;
    return true;
}

bool FocusValidator::wheel(QObject* watched, QEvent* event) {
    if (watched != m_window->windowHandle())
        return false;
    QWidget* editor = guardedEditor();
    const QPoint point = static_cast<QWheelEvent*>(event)->position().toPoint();
    return editor && takesFocusFrom(focusTakerAt(m_window, point, Qt::WheelFocus), editor) &&
           !leaveOrStay(editor);
}

// The last line: the focus went from an editor to another control of the
// window by a way none of the above saw. An editor that was hidden or
// disabled by a command is not being left by the user and is not checked.
void FocusValidator::focusChanged(QWidget* old, QWidget* now) {
    if (!old || !now || now->window() != m_window || !m_checks.contains(old) || m_checking ||
        old == m_acceptedLeave || !old->isEnabled() || !old->isVisible() || isInside(now, old))
        return;
    leaveOrStay(old);
}

bool FocusValidator::tabKey(QObject* watched, QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    QWidget* editor = guardedEditor();
    if (watched != editor || !tabLeaves(editor))
        return false;
    return !leaveOrStay(editor);
}

// An access key of a label or a button in the window: the focus goes to the
// label's buddy or to the button. Menu access keys take no focus.
bool FocusValidator::mnemonic(QObject* watched) {
    auto* owner = qobject_cast<QWidget*>(watched);
    QWidget* editor = guardedEditor();
    if (!owner || !editor || owner->window() != m_window || qobject_cast<QMenuBar*>(owner) ||
        qobject_cast<QMenu*>(owner))
        return false;
    const auto* label = qobject_cast<QLabel*>(owner);
    QWidget* target = label ? label->buddy() : owner;
    if (!target || !target->isEnabled() || !takesFocusFrom(target, editor))
        return false;
    return !leaveOrStay(editor);
}
