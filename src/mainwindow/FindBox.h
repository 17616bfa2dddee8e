#pragma once

#include <QLineEdit>

// The find box above the tree. Enter asks for the first DVD found, Esc asks
// to leave the box; the commands decide what that means.
class FindBox : public QLineEdit {
    Q_OBJECT
public:
    explicit FindBox(QWidget* parent = nullptr);

signals:
    void enterPressed();
    void escapePressed();
    // The user came to find: a click in the box, Ctrl+F or a key typed.
    void findWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
