// The editors of the pages: each text box and check box is checked when the
// focus is about to leave it, and an accepted edit is written at once.
#include "FocusValidator.h"
#include "Guarded.h"
#include "WindowSettings.h"
#include "MainWindow.h"

#include <QCloseEvent>
#include <QTabBar>

void MainWindow::closeEvent(QCloseEvent* event) {
    runGuarded([&] {
        if (!m_validator->validateFocusedEditor()) {
            event->ignore();
            return;
        }
        WindowSettings::save(*this);
        QMainWindow::closeEvent(event);
    });
}

void MainWindow::wireEditors() {
    m_validator = new FocusValidator(this);
    // The tab strip takes the focus on a click, so turning to it leaves the editor.
    m_c.pages.tabs->setFocusPolicy(Qt::StrongFocus);
    // Turning the wheel over a list or the tree scrolls or chooses without
    // taking the focus from the editor being typed in.
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
    wirePages();
}
