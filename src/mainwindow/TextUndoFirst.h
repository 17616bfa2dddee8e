#pragma once

#include <QObject>

class QWidget;

// Ctrl+Z and the redo keys (Ctrl+Shift+Z, Ctrl+Y) in a text box undo and redo its own typing while
// it has some; only then do they reach the window's Edit menu. Qt's text
// boxes claim the keys even with nothing to undo, which would keep the
// window's undo from every box.
class TextUndoFirst : public QObject {
    Q_OBJECT
public:
    // Watches every text box of the window.
    static void install(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterEvent(QObject* watched, QEvent* event);
    using QObject::QObject;
};
