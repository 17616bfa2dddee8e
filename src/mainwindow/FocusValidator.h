#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QWindow;

// Runs an editor's check when the focus is about to leave it, before the
// control the user turned to acts: a mouse press or a wheel turn over another
// control of the window, Tab or Shift+Tab, a mnemonic. A refused check keeps
// the focus in the editor and the user's press, wheel or key does nothing; an
// accepted one has written its value before the other control acts. Any other
// way the focus leaves an editor for another control of the window runs the
// check as it leaves. Menus take no focus and run no check.
class FocusValidator : public QObject {
    Q_OBJECT
public:
    using Check = std::function<bool()>; // true: accepted

    explicit FocusValidator(QWidget* window);
    ~FocusValidator() override;

    void registerEditor(QWidget* editor, Check validate);
    // Checks the window's focused editor, if it is one; true when the focus may leave.
    bool validateFocusedEditor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterEvent(QObject* watched, QEvent* event);
    QWidget* guardedEditor() const;
    bool mousePress(QObject* watched, QEvent* event);
    bool wheel(QObject* watched, QEvent* event);
    void focusChanged(QWidget* old, QWidget* now);
    bool tabKey(QObject* watched, QEvent* event);
    bool mnemonic(QObject* watched);
    bool leaveOrStay(QWidget* widget);
    bool takesFocusFrom(QWidget* target, QWidget* editor) const;

    QWidget* m_window;
    QHash<QWidget*, Check> m_checks;
    QPointer<QWidget> m_checking;
    // The editor whose leaving was just checked and accepted: the focus change
    // that follows needs no second check.
    QPointer<QWidget> m_acceptedLeave;
    bool m_swallowRelease = false;
};
